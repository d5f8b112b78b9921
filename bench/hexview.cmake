# The hexadecimal view on a large file: hexview_probe FILE opens it in the view offscreen, pages
# down 1000 times and jumps to the end, painting every step, for bench/peers/hexview.sh. (Not a
# Google Benchmark program: its name keeps it out of the bench_* runs.)
if(TARNEL_UI)
  add_executable(hexview_probe hexview/hexview_probe.cpp)
  target_link_libraries(hexview_probe PRIVATE tarnel_options tarnel_ui)
  target_include_directories(hexview_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endif()
