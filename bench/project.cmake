# Build of a project in the running program, timed from the command to its end:
# bench/peers/project.sh runs it beside the same make from a shell. (Not a Google Benchmark
# program: its name keeps it out of the bench_* runs.)
if(TARNEL_UI)
  add_executable(project_probe project/project_probe.cpp)
  target_link_libraries(project_probe PRIVATE tarnel_options tarnel_ui)
  target_include_directories(project_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  add_dependencies(project_probe jobhost)
endif()
