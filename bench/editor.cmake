# Benchmarks of the editor: loading and saving text files, and the line commands on a
# 1,000,000-line buffer. bench_editor --load FILE and --save FILE OUT time one load or save
# for bench/peers/textfile.sh.
tarnel_add_bench(bench_editor
  SOURCES editor/editor_bench.cpp
  LIBS tarnel_core_editor)
