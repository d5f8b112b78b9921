# The build output parser: 100,000 lines of GCC output under make -j, every position resolved
# against the folders on disk (bench_build). buildloop_probe times the build loop in the
# running program for bench/peers/buildloop.sh. (The probe's name keeps it out of the bench_*
# runs.)
tarnel_add_bench(bench_build
  SOURCES build/build_bench.cpp
  LIBS tarnel_core_build)
if(TARNEL_UI)
  add_executable(buildloop_probe build/buildloop_probe.cpp)
  target_link_libraries(buildloop_probe PRIVATE tarnel_options tarnel_ui)
  target_include_directories(buildloop_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  add_dependencies(buildloop_probe jobhost)
endif()
