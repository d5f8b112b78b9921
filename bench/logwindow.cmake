# The log window filled by a command: logwindow_probe strings FILE runs Extract Strings on FILE,
# logwindow_probe compare A B runs Compare Files, each from the frame's command into its log,
# and prints its milliseconds; bench/peers/logwindow.sh sets them beside strings and diff. (Not
# a Google Benchmark program: its name keeps it out of the bench_* runs.)
if(TARNEL_UI)
  add_executable(logwindow_probe logwindow/logwindow_probe.cpp)
  target_link_libraries(logwindow_probe PRIVATE tarnel_options tarnel_ui)
  target_include_directories(logwindow_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endif()
