#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2 and its image, font and
# sound libraries, FreeType, libpng, zlib, Bullet) with emscripten, from
# Debian's own source packages, into a cache that later builds reuse:
#
#   scripts/web-libs.sh [CACHE]     (default build/web-libs)
#
# CACHE/prefix holds the static libraries and headers, CACHE/VERSIONS the
# source package versions. A library whose stamp is in CACHE/prefix/stamps is
# not built again; delete the cache to start over. The sources come through a
# private apt set-up under CACHE/apt (a deb-src twin of the machine's own
# archive entries), so the system's apt configuration is never changed.
set -euo pipefail
shopt -s inherit_errexit

ROOT=$(cd "$(dirname "$0")/.." && pwd)
CACHE=$(realpath -m "${1:-$ROOT/build/web-libs}")
JOBS=${JOBS:-$(nproc)}
PREFIX=$CACHE/prefix
SRC=$CACHE/src
STAMPS=$PREFIX/stamps
APT=$CACHE/apt
source "$ROOT/scripts/web-env.sh"

# Source package -> what is built from it, in build order.
PACKAGES=(zlib libpng1.6 freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer bullet)

# Built for size and for the game's link-time optimisation (-flto lets the
# link drop what the game never calls). Libraries built another way (an
# older cache) are built again; the build options of a library are part of
# this line too, so bump it when they change.
LIB_FLAGS="-Oz -flto; mixer: wav, vorbis (stb)"
mkdir -p "$PREFIX/lib" "$PREFIX/include" "$STAMPS" "$SRC"
if [ "$(cat "$PREFIX/FLAGS" 2>/dev/null)" != "$LIB_FLAGS" ]; then
  rm -f "$STAMPS"/*
  echo "$LIB_FLAGS" >"$PREFIX/FLAGS"
fi
# FreeType with the TrueType modules only (build_freetype); an older one had all.
grep -qs "TrueType only" "$STAMPS/freetype" || rm -f "$STAMPS/freetype"

all_built() {
  for p in "${PACKAGES[@]}"; do [ -e "$STAMPS/$p" ] || return 1; done
}
if all_built; then
  exit 0
fi

# ------------------------------------------------------------ fetching sources
apt_private() {
  apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$APT/sources" \
    -o Dir::State::Lists="$APT/lists" -o Dir::Cache="$APT/cache" \
    -o APT::Sandbox::User=root "$@"
}

prepare_apt() {
  [ -e "$APT/updated" ] && return
  mkdir -p "$APT/sources" "$APT/lists/partial" "$APT/cache/archives/partial"
  rm -f "$APT/sources/"*
  # The same archives the machine installs from, as source entries.
  local n=0
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$APT/sources/src$n.sources"
    n=$((n + 1))
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -nE 's/^deb[[:space:]]+/deb-src /p' "$f" >"$APT/sources/src$n.list"
    n=$((n + 1))
  done
  apt_private update -qq
  touch "$APT/updated"
}

# Unpacks the newest source of a package into $SRC/<package>; prints its folder.
fetch() {
  local pkg=$1
  local dir=$SRC/$pkg
  if [ ! -e "$dir/.unpacked" ]; then
    prepare_apt
    rm -rf "$dir" "$SRC/dl-$pkg"
    mkdir -p "$SRC/dl-$pkg"
    # Newest first; an archive may list a source it no longer serves (the
    # security archive's sources are not always mirrored), so older ones follow.
    local v got=""
    for v in $(apt-cache -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$APT/sources" \
      -o Dir::State::Lists="$APT/lists" -o Dir::Cache="$APT/cache" showsrc "$pkg" |
      sed -nE 's/^Version: //p' | sort -u | sort -rV); do
      if (cd "$SRC/dl-$pkg" && apt_private source --download-only -qq "$pkg=$v" >/dev/null 2>&1); then
        got=$v
        break
      fi
      rm -f "$SRC/dl-$pkg"/*
    done
    [ -n "$got" ] || { echo "web-libs: no source of $pkg could be fetched" >&2; return 1; }
    local dsc
    dsc=$(ls "$SRC/dl-$pkg"/*.dsc | head -1)
    dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
    # The version, as Debian names it, for the VERSIONS file.
    sed -nE 's/^Version: //p' "$dsc" | head -1 >"$dir/.debian-version"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# ------------------------------------------------------------------- building
CMAKE_COMMON=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=MinSizeRel
  "-DCMAKE_C_FLAGS_MINSIZEREL=-Oz -flto -DNDEBUG"
  "-DCMAKE_CXX_FLAGS_MINSIZEREL=-Oz -flto -DNDEBUG"
  -DCMAKE_INSTALL_PREFIX="$PREFIX"
  -DCMAKE_PREFIX_PATH="$PREFIX"
  -DCMAKE_FIND_ROOT_PATH="$PREFIX"
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
  -DBUILD_SHARED_LIBS=OFF
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$PG_WEB_NODE"
)

cmake_build() {  # cmake_build SRC_DIR BUILD_DIR [cmake options...]
  local src=$1 build=$2
  shift 2
  rm -rf "$build"
  emcmake cmake -S "$src" -B "$build" "${CMAKE_COMMON[@]}" "$@" >"$build.log" 2>&1 ||
    { tail -40 "$build.log"; return 1; }
  cmake --build "$build" -j "$JOBS" >>"$build.log" 2>&1 || { tail -40 "$build.log"; return 1; }
}

done_with() {  # done_with PACKAGE SRC_DIR
  echo "$1 $(cat "$2/.debian-version")" >"$STAMPS/$1"
  echo "web-libs: $1 $(cat "$2/.debian-version") built"
}

build_zlib() {
  local s
  s=$(fetch zlib)
  # Its CMake build misses a file in this tarball; the configure script works.
  (cd "$s" && CFLAGS="-Oz -flto" emconfigure ./configure --static --prefix="$PREFIX" >/dev/null &&
    emmake make -j "$JOBS" libz.a >/dev/null && emmake make install >/dev/null)
  done_with zlib "$s"
}

build_libpng() {
  local s
  s=$(fetch libpng1.6)
  cmake_build "$s" "$s/b" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -DZLIB_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DSKIP_INSTALL_PROGRAMS=ON
  cmake --install "$s/b" >/dev/null
  done_with libpng1.6 "$s"
}

build_freetype() {
  local s
  s=$(fetch freetype)
  # Only what SDL2_ttf uses: TrueType outlines, zlib-compressed tables. The
  # game's fonts are TrueType, so only the modules that read, hint and draw
  # them are registered: every module in this table stays in the game's code.
  cat >"$s/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
  cmake_build "$s" "$s/b" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.a"
  cmake --install "$s/b" >/dev/null
  done_with freetype "$s"
  echo "freetype modules: TrueType only" >>"$STAMPS/freetype"
}

build_sdl2() {
  local s
  s=$(fetch libsdl2)
  # No threads: a page without cross-origin isolation cannot share memory.
  cmake_build "$s" "$s/b" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON
  cmake --install "$s/b" >/dev/null
  done_with libsdl2 "$s"
}

sdl_satellite_options=(-DSDL2_DIR="$PREFIX/lib/cmake/SDL2")

build_sdl2_image() {
  local s
  s=$(fetch libsdl2-image)
  # PNG through libpng (loading and the screenshots' saving), nothing else.
  local off=()
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
    off+=("-DSDL2IMAGE_$f=OFF")
  done
  cmake_build "$s" "$s/b" "${sdl_satellite_options[@]}" -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
    -DSDL2IMAGE_PNG=ON "${off[@]}" -DPNG_PNG_INCLUDE_DIR="$PREFIX/include" \
    -DPNG_LIBRARY="$PREFIX/lib/libpng16.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" \
    -DZLIB_LIBRARY="$PREFIX/lib/libz.a"
  cmake --install "$s/b" >/dev/null
  done_with libsdl2-image "$s"
}

build_sdl2_ttf() {
  local s
  s=$(fetch libsdl2-ttf)
  cmake_build "$s" "$s/b" "${sdl_satellite_options[@]}" -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2" \
    -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" \
    -DZLIB_LIBRARY="$PREFIX/lib/libz.a"
  cmake --install "$s/b" >/dev/null
  done_with libsdl2-ttf "$s"
}

build_sdl2_mixer() {
  local s
  s=$(fetch libsdl2-mixer)
  # The game's sounds: WAV, and Ogg Vorbis through the stb decoder that
  # SDL2_mixer carries (no libvorbis needed).
  cmake_build "$s" "$s/b" "${sdl_satellite_options[@]}" -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB
  cmake --install "$s/b" >/dev/null
  done_with libsdl2-mixer "$s"
}

build_bullet() {
  local s
  s=$(fetch bullet)
  # The three libraries the die uses; the demos and extras need a desktop.
  cmake_build "$s" "$s/b" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF
  for lib in LinearMath BulletCollision BulletDynamics; do
    cmake --install "$s/b/src/$lib" >/dev/null
  done
  install -m 644 "$s/src/btBulletCollisionCommon.h" "$s/src/btBulletDynamicsCommon.h" \
    "$PREFIX/include/bullet/"
  done_with bullet "$s"
}

# Header-only libraries come as the desktop build has them (Debian's -dev
# packages that scripts/install-deps.sh installs).
for h in glm nlohmann; do
  rm -rf "${PREFIX:?}/include/$h"
  cp -r "/usr/include/$h" "$PREFIX/include/$h"
done

start=$(date +%s)
for p in "${PACKAGES[@]}"; do
  [ -e "$STAMPS/$p" ] && continue
  case $p in
    zlib) build_zlib ;;
    libpng1.6) build_libpng ;;
    freetype) build_freetype ;;
    libsdl2) build_sdl2 ;;
    libsdl2-image) build_sdl2_image ;;
    libsdl2-ttf) build_sdl2_ttf ;;
    libsdl2-mixer) build_sdl2_mixer ;;
    bullet) build_bullet ;;
  esac
done
{
  echo "# Source packages built into $PREFIX (emscripten $(emcc --version | head -1 | awk '{print $NF}'))"
  cat "$STAMPS"/*
} >"$CACHE/VERSIONS"
echo "web-libs: built in $(($(date +%s) - start)) s; versions in $CACHE/VERSIONS"
