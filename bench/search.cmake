# Benchmarks of the regular-expression engine alone on a generated 10 MB source-like text with
# CR LF line breaks (literal, set, star, anchored, back-reference and case-folded patterns), and
# of one file searched the way the global search reads it (the File cases).
tarnel_add_bench(bench_search
  SOURCES search/search_bench.cpp
  LIBS tarnel_core_search)
