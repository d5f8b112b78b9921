# Manage Files' copy loop over a directory of files: managefiles_probe FROM TO, for
# bench/peers/managefiles.sh. (Not a Google Benchmark program: its name keeps it out of the
# bench_* runs.)
add_executable(managefiles_probe files/managefiles_probe.cpp)
target_link_libraries(managefiles_probe PRIVATE tarnel_options tarnel_core_files)
target_include_directories(managefiles_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
