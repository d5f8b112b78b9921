# Benchmarks of the comparison pass, the dump lines and (with the regular expressions) the
# extraction of strings, on generated in-memory inputs.
tarnel_add_bench(bench_compare
  SOURCES compare/compare_bench.cpp
  LIBS tarnel_core_compare tarnel_core_viewer tarnel_core_tools)
