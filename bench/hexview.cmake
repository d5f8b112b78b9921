# The hexadecimal view on a large file: bench_hexview FILE opens it in the view offscreen,
# pages down 1000 times and jumps to the end, painting every step, for bench/peers/hexview.sh.
if(TARNEL_UI)
  tarnel_add_bench(bench_hexview
    SOURCES hexview/hexview_bench.cpp
    LIBS tarnel_ui)
endif()
