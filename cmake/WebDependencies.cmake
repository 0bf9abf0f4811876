# The browser build's libraries: built by scripts/web-libs.sh from Debian's
# source packages into PG_WEB_LIBS (static, with their headers). They stand in
# for the desktop's pkg-config targets under the same names, so the source
# folders' CMake files link them unchanged. libcurl and OpenSSL have no
# counterpart: the engine uses the browser's fetch and its own MD5 instead.
set(PG_WEB_LIBS "${CMAKE_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH
    "Where scripts/web-libs.sh installed the browser build's libraries")
if(NOT EXISTS "${PG_WEB_LIBS}/stamps/bullet")
  message(FATAL_ERROR "No browser libraries in ${PG_WEB_LIBS}: run scripts/web-libs.sh (make web does)")
endif()

# Plain INTERFACE libraries behind the desktop names. SDL's headers are a
# normal include folder, searched before the compiler's own: the emscripten
# sysroot carries SDL 1.2 headers in include/SDL that would otherwise win. The
# others are system folders, so -Werror applies to our code only.
function(pg_web_library name alias)
  cmake_parse_arguments(ARG "" "" "INCLUDES;SYSTEM_INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${ARG_INCLUDES})
  target_include_directories(${name} SYSTEM INTERFACE ${ARG_SYSTEM_INCLUDES})
  target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  target_link_options(${name} INTERFACE ${ARG_OPTIONS})
  add_library(${alias} ALIAS ${name})
endfunction()

set(_lib ${PG_WEB_LIBS}/lib)
# The satellites before SDL2 itself, and libpng and FreeType before zlib: a
# static link resolves left to right. Full paths: -lSDL2_mixer would mean
# emscripten's own port, which downloads.
pg_web_library(pg_web_sdl2 PkgConfig::SDL2
  INCLUDES ${PG_WEB_LIBS}/include/SDL2
  LIBS ${_lib}/libSDL2_mixer.a ${_lib}/libSDL2_image.a ${_lib}/libSDL2_ttf.a ${_lib}/libSDL2.a
       ${_lib}/libpng16.a ${_lib}/libfreetype.a ${_lib}/libz.a
  # A self-built SDL2 calls the JavaScript functions listed there; emscripten
  # includes them only for its own port unless asked. (A file: the names
  # start with $, which the shell would eat.)
  OPTIONS "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/WebSdlFunctions.txt")
pg_web_library(pg_web_bullet PkgConfig::BULLET
  SYSTEM_INCLUDES ${PG_WEB_LIBS}/include/bullet
  LIBS ${_lib}/libBulletDynamics.a ${_lib}/libBulletCollision.a ${_lib}/libLinearMath.a)
# Header-only, copied from the desktop's Debian packages next to the others.
pg_web_library(pg_web_glm glm::glm SYSTEM_INCLUDES ${PG_WEB_LIBS}/include)
pg_web_library(pg_web_json nlohmann_json::nlohmann_json SYSTEM_INCLUDES ${PG_WEB_LIBS}/include)
# The page has no shared memory (no cross-origin isolation): one thread.
pg_web_library(pg_web_threads Threads::Threads)

# A phone downloads the game's code before anything shows: built for size
# (-Oz) and optimised across the whole program at the link (-flto), which
# also drops the code nothing calls.
add_compile_options(-Oz -flto)
add_link_options(-Oz -flto)

# The game catches exceptions (layout and script parsing): without these
# flags a throw would abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# libc++ 13 has coroutines only as std::experimental (engine/routine.h picks
# them); clang 14 warns that it will stop looking there.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# emcc's JavaScript optimiser needs Debian's acorn module when it links,
# whoever starts the build.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
