# Strict warnings for our own code; third-party headers come in as SYSTEM includes.
function(pg_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  # Tables (card kinds, rules) are built with designated initializers that
  # leave defaulted members out on purpose; GCC 12 flags every such omission.
  target_compile_options(${target} PRIVATE -Wno-missing-field-initializers)
  # GCC 12 reports false -Wrestrict positives inside std::string at -O2/-O3
  # (GCC bug 105329); keep the check off rather than litter the code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# One library per source folder: pg_library(name SOURCES ... DEPS ...)
function(pg_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  pg_warnings(${name})
endfunction()
