# Small helpers so that each directory declares its target in a few lines.

# Adds every immediate or nested directory below DIR that holds a CMakeLists.txt, shallowest first.
function(corvellan_add_dirs dir)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir}
       CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l IN LISTS lists)
    get_filename_component(sub ${l} DIRECTORY)
    # A directory whose parent already adds it (nested CMakeLists) is skipped.
    set(skip FALSE)
    foreach(other IN LISTS lists)
      get_filename_component(osub ${other} DIRECTORY)
      if(NOT osub STREQUAL sub AND sub MATCHES "^${osub}/")
        set(skip TRUE)
      endif()
    endforeach()
    if(NOT skip)
      add_subdirectory(${dir}/${sub})
    endif()
  endforeach()
endfunction()

# corvellan_library(NAME SOURCES a.cpp ... DEPS lib ... [PUBLIC_DEPS lib ...])
# Include paths are rooted at the repository top: #include "sdk/base/error.h".
function(corvellan_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_DEPS} PRIVATE ${A_DEPS})
endfunction()

# corvellan_test(NAME SOURCES a_test.cpp ... DEPS lib ... [LABELS l ...] [PROPERTIES name value ...]): one
# GoogleTest binary, its cases registered with CTest, each with the test properties given.
function(corvellan_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;LABELS;PROPERTIES" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE
    CORVELLAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    CORVELLAN_PLUGIN_BINARY="$<TARGET_FILE:terraform-provider-corvellan>")
  if(A_LABELS)
    list(PREPEND A_PROPERTIES LABELS "${A_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${A_PROPERTIES})
endfunction()
