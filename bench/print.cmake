# Printing a large file to PDF: print_probe print FILE PDF opens FILE in a window of the running
# program and prints it through the Print command to PDF; print_probe load FILE only loads it.
# Each prints its milliseconds and memory; bench/peers/print.sh runs them and counts the pages.
# (Not a Google Benchmark program: its name keeps it out of the bench_* runs.)
if(TARNEL_UI)
  add_executable(print_probe print/print_probe.cpp)
  target_link_libraries(print_probe PRIVATE tarnel_options tarnel_ui)
  target_include_directories(print_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endif()
