# The file edit window opening a large file: editwindow_probe window FILE opens FILE in a window
# of the running program and waits until its first page is painted (plain FILE: the same with
# the C colouring switched off); editwindow_probe load FILE
# only loads it with LoadTextFile. Each prints its milliseconds; bench/peers/editwindow.sh
# runs both under /usr/bin/time for the peak memory. (Not a Google Benchmark program: its name
# keeps it out of the bench_* runs.)
if(TARNEL_UI)
  add_executable(editwindow_probe editwindow/editwindow_probe.cpp)
  target_link_libraries(editwindow_probe PRIVATE tarnel_options tarnel_ui)
  target_include_directories(editwindow_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endif()

# large_file_probe FILE: the first commands a user gives in a window on a large file, timed.
if(TARNEL_UI)
  add_executable(large_file_probe editwindow/large_file_probe.cpp)
  target_link_libraries(large_file_probe PRIVATE tarnel_options tarnel_ui)
  target_include_directories(large_file_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endif()

# latency_probe FILE: the event loop's longest waits while a coloured file is worked on.
if(TARNEL_UI)
  add_executable(latency_probe editwindow/latency_probe.cpp)
  target_link_libraries(latency_probe PRIVATE tarnel_options tarnel_ui)
  target_include_directories(latency_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endif()

# long_line_probe FILE: the open, a keystroke, a Page Down and the save of a file of one long
# line (the file is saved with the keystroke in it: give it a copy).
if(TARNEL_UI)
  add_executable(long_line_probe editwindow/long_line_probe.cpp)
  target_link_libraries(long_line_probe PRIVATE tarnel_options tarnel_ui)
  target_include_directories(long_line_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endif()
