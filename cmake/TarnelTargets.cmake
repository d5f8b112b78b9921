# Shared compile settings and the helpers every subsystem folder uses to declare its targets.
include_guard(GLOBAL)

add_library(tarnel_options INTERFACE)
target_compile_features(tarnel_options INTERFACE cxx_std_20)
target_compile_options(tarnel_options INTERFACE -Wall -Wextra -pedantic)
# GCC 12 reports std::string concatenation at -O3 as overlapping memcpy (a known false
# positive of -Wrestrict), which would stop every Release build.
target_compile_options(tarnel_options INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
if(TARNEL_WERROR)
  target_compile_options(tarnel_options INTERFACE -Werror)
endif()
if(TARNEL_SANITIZE)
  target_compile_options(tarnel_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(tarnel_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(tarnel_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# tarnel_core_library(<sub> SOURCES ... [DEPS <sub>...]) declares the static library
# tarnel_core_<sub> of one core subsystem. The core links no Qt, so no Qt header can be found
# from it.
function(tarnel_core_library sub)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(tarnel_core_${sub} STATIC ${ARG_SOURCES})
  target_link_libraries(tarnel_core_${sub} PUBLIC tarnel_options)
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(tarnel_core_${sub} PUBLIC tarnel_core_${dep})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TARNEL_CORE_LIBRARIES tarnel_core_${sub})
endfunction()

# tarnel_add_test(<name> SOURCES ... LIBS ...) builds a GoogleTest executable and registers its
# cases with CTest. Tests run with the offscreen Qt platform and a private settings home.
function(tarnel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE tarnel_options tarnel_test_support GTest::gtest_main
                                        GTest::gmock ${ARG_LIBS})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TARNEL_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
    DISCOVERY_TIMEOUT 60)
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt, so that each
# subsystem owns its own build file.
macro(tarnel_add_subfolders)
  file(GLOB _tarnel_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _tarnel_children)
  foreach(_child IN LISTS _tarnel_children)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()

# tarnel_add_fuzzer(<name> SOURCES ... LIBS ...) builds a libFuzzer target fuzz_<name>
# (clang only, with TARNEL_FUZZ on; scripts/fuzz runs them).
function(tarnel_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(fuzz_${name} ${ARG_SOURCES})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_${name} PRIVATE tarnel_options ${ARG_LIBS})
endfunction()
