# filefind_probe FILE PATTERN [hex]: the file view's Find through a file, timed
# (bench/peers/filefind.sh runs it beside grep -c on a 5 GB file).
if(TARNEL_UI)
  add_executable(filefind_probe filefind/filefind_probe.cpp)
  target_link_libraries(filefind_probe PRIVATE tarnel_options tarnel_ui)
  target_include_directories(filefind_probe PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endif()
