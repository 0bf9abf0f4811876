# Included before the game's libraries so that they all carry libFuzzer's
# coverage hooks and the sanitizers; only the fuzz targets link its main().
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "PG_BUILD_FUZZ needs clang++ (libFuzzer): use the fuzz preset")
endif()
if(PG_SANITIZE)
  message(FATAL_ERROR "PG_BUILD_FUZZ brings its own sanitizers; leave PG_SANITIZE off")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
