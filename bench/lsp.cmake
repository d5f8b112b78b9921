# The language client: reading large replies (beside nlohmann-json on the same text), the
# changes of typing into a large document; and lsp_probe, which times the client against
# clangd's own reply times on Tarnel's sources (bench/peers/lsp.sh runs it).
find_package(nlohmann_json 3 REQUIRED)
tarnel_add_bench(bench_lsp SOURCES lsp/lsp_bench.cpp LIBS tarnel_core_lsp nlohmann_json::nlohmann_json)
add_executable(lsp_probe lsp/lsp_probe.cpp)
target_link_libraries(lsp_probe PRIVATE tarnel_options tarnel_core_lsp)
target_sources(lsp_probe PRIVATE ${PROJECT_SOURCE_DIR}/tests/core/lsp/pipe_host.cpp)
target_include_directories(lsp_probe PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# lsp_window_probe off|on CLANGD SOURCE_ROOT BUILD_FOLDER: the client in the running program
# (typing while clangd indexes, Go to Definition into a file not yet open, diagnostics
# painted, memory); bench/peers/lsp.sh runs it.
if(TARNEL_UI)
  add_executable(lsp_window_probe lsp/lsp_window_probe.cpp)
  target_link_libraries(lsp_window_probe PRIVATE tarnel_options tarnel_ui)
  target_include_directories(lsp_window_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endif()
