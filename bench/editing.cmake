# editing_probe carets|macro|fold FILE: several carets, macros and folding in a file edit
# window of the running program (bench/peers/editing.sh makes the files).
if(TARNEL_UI)
  add_executable(editing_probe editing/editing_probe.cpp)
  target_link_libraries(editing_probe PRIVATE tarnel_options tarnel_ui)
  target_include_directories(editing_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endif()
