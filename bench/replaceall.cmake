# Replace All in a file edit window: replaceall_probe FILE PATTERN REPLACEMENT opens FILE in a
# window of the running program and replaces every match, printing the milliseconds of the
# Replace All alone; bench/peers/replaceall.sh runs it beside sed on the same file. (Not a
# Google Benchmark program: its name keeps it out of the bench_* runs.)
if(TARNEL_UI)
  add_executable(replaceall_probe replaceall/replaceall_probe.cpp)
  target_link_libraries(replaceall_probe PRIVATE tarnel_options tarnel_ui)
  target_include_directories(replaceall_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endif()
