# System libraries from Debian (scripts/install-deps.sh installs them); the
# browser build has its own (WebDependencies.cmake).
if(EMSCRIPTEN)
  include(WebDependencies)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
# The game opens SDL2_mixer itself once its first frame is shown, and reads
# and writes PNG through libpng: the formats of both SDL2_mixer and
# SDL2_image pull in some thirty libraries. Only tests and tools link them.
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng16)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HTTPLIB IMPORTED_TARGET cpp-httplib)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
# The desktop sets its text in Debian's fonts-lato.
set(PG_FONT_DIR /usr/share/fonts/truetype/lato)
if(PG_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PG_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# pkg-config targets add their include folders as normal includes; mark them
# SYSTEM so that -Werror applies to our code only.
foreach(t PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::SDL2_IMAGE PkgConfig::PNG
          PkgConfig::BULLET PkgConfig::CURL)
  get_target_property(_inc ${t} INTERFACE_INCLUDE_DIRECTORIES)
  if(_inc)
    set_target_properties(${t} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${_inc}")
  endif()
endforeach()
