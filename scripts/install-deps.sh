#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test the game.
# This is the only place that lists them. Does nothing when all are present.
#   scripts/install-deps.sh         the desktop build and its tests
#   scripts/install-deps.sh --web   also the browser build and its tests
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git clang-format
  # the clang build and the fuzz targets (libFuzzer and the sanitizer runtimes
  # are only recommended by clang, so they are named here)
  clang libclang-rt-14-dev
  # window, pictures, text, sound
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  # the die's physics and the camera maths
  libbullet-dev libglm-dev
  # content updater: HTTPS client, MD5, JSON
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev
  # test content server
  libcpp-httplib-dev openssl
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # picture sources (SVG) are turned into PNG at build time, set in Lato
  librsvg2-bin fonts-lato
  # help pages are laid out from their text sources at build time (tools/helpgen)
  python3
  # the sounds are compressed to Ogg Vorbis, the pictures palette-quantised and
  # the browser's fonts cut to the game's characters, all at build time
  vorbis-tools pngquant python3-fonttools
  # real-window test run under an X server
  xvfb xauth
  # the install's checks: desktop file and AppStream validators; the Debian
  # package (dpkg-shlibdeps finds its dependencies, dpkg-deb unpacks it)
  desktop-file-utils appstream dpkg-dev
  # ...and Debian's own checks of the package
  lintian
)

# The browser build: emscripten (3.1.6), dpkg-source for the libraries'
# Debian sources (dpkg-dev, above), a browser for its tests and node to drive
# it (npm fetches puppeteer-core into build/), and certutil to make that
# browser trust the test content server's CA (libnss3-tools); pngquant
# shrinks the pictures the page downloads.
WEB_PACKAGES=(emscripten chromium nodejs libnss3-tools pngquant)
if [ "${1:-}" = --web ]; then
  PACKAGES+=("${WEB_PACKAGES[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm comes with some builds of nodejs and as a package of its own with others.
if [ "${1:-}" = --web ] && ! command -v npm >/dev/null; then
  missing+=(npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
