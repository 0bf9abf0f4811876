#!/usr/bin/env bash
# run_package.sh BUILD SCRIPT OUTDIR: makes the Debian package of BUILD with
# CPack, checks its dependencies and files, unpacks it into OUTDIR/root
# (dpkg -x, no root needed) and plays SCRIPT headless with the unpacked
# binary: once with a given data folder, once after moving the unpacked
# folder, with the XDG folders pointing into OUTDIR.
set -uo pipefail
build=$1 script=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
cd "$out" || exit 1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$out/cpack" >cpack.log 2>&1 ||
  { cat cpack.log >&2; fail "cpack did not make the package"; }
debs=("$out"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb") ($(du -h "$deb" | cut -f1))"

# dpkg-shlibdeps read the libraries off the binary.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6 libsdl2-2.0-0 libpng16-16 libsdl2-ttf-2.0-0 \
  libsdl2-mixer-2.0-0 libbullet libcurl4 libssl3 fonts-lato; do
  grep -q "\b$lib" <<<"$depends" || fail "Depends lacks $lib"
done
# Section games would want the binary in /usr/games.
[ "$(dpkg-deb -f "$deb" Section)" = misc ] || fail "the package is not in section misc"

# Debian's own checks: no error, no warning (lintian says so on stderr when
# run as root; that is not a finding).
lintian --no-tag-display-limit "$deb" >lintian.txt 2>lintian.stderr
if grep -E '^[EW]: ' lintian.txt; then
  fail "lintian reports the above"
fi

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >contents.txt
id=$(sed -n 's|^/usr/share/applications/\(.*\)\.desktop$|\1|p' contents.txt)
[ -n "$id" ] || fail "no desktop file in the package"
for f in /usr/bin/partygame /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/icons/hicolor/16x16/apps/$id.png \
  /usr/share/icons/hicolor/512x512/apps/$id.png /usr/share/man/man6/partygame.6.gz \
  /usr/share/doc/partygame/copyright /usr/share/doc/partygame/LICENSE \
  /usr/share/doc/partygame/changelog.gz /usr/share/partygame/fonts/characters.txt \
  /usr/share/partygame/icon/partygame.png /usr/share/partygame/layouts/main_menu.json \
  /usr/share/partygame/sounds/DiceClip.ogg /usr/lib/partygame/modules/partygame-https.so; do
  grep -qx "$f" contents.txt || fail "the package lacks $f"
done
# The fonts are fonts-lato's; the sounds are compressed.
if grep -E 'CMakeFiles|cmake_install|Makefile|CTestTestfile|/test/|\.(svg|ttf|wav)$' contents.txt |
  grep -v "/scalable/apps/$id.svg"; then
  fail "build files, test screens, fonts or uncompressed sounds in the package (above)"
fi

dpkg -x "$deb" root || fail "dpkg -x failed"

# The game starts without the HTTPS stack (libcurl and OpenSSL are the
# module's, opened only when a content server is asked), SDL2_mixer (opened
# once the first frame is shown) and SDL2_image (PNG goes through libpng).
if readelf -d root/usr/bin/partygame | grep -E 'NEEDED.*(libcurl|libssl|libcrypto|SDL2_mixer|SDL2_image)'; then
  fail "the binary links libraries it should open later or not at all (above)"
fi

# play DIR NAME [ARGS...]: the script with the binary under DIR; the log must
# say it took the resources from DIR.
play() {
  local dir=$1 name=$2
  shift 2
  mkdir -p "$out/$name"
  (cd "$out/$name" && "$dir/usr/bin/partygame" --headless --script "$script" "$@" \
    >log.txt 2>stderr.txt)
  local status=$?
  tail -n 5 "$out/$name/log.txt"
  grep -v '^ALSA lib' "$out/$name/stderr.txt" >&2
  [ $status -eq 0 ] || fail "$name: the game exited with $status"
  grep -q "Built-in resources in $dir/usr/share/partygame\$" "$out/$name/log.txt" ||
    fail "$name: the game did not take its resources from $dir/usr/share/partygame"
}

play "$out/root" given-data --data-dir "$out/given-data/data"
[ -f given-data/data/settings.json ] || fail "no settings in the given data folder"

# With a content server set, the unpacked game opens its own HTTPS module
# (nothing listens on port 9: the manifest can not be had, but was asked for).
printf 'expect-log "Could not download the manifest" 15\nquit\n' >ask_server.txt
mkdir -p "$out/server"
(cd "$out/server" && "$out/root/usr/bin/partygame" --headless --script "$out/ask_server.txt" \
  --data-dir "$out/server/data" --content-endpoint https://127.0.0.1:9/ \
  --content-bucket https://127.0.0.1:9/ >log.txt 2>stderr.txt) ||
  { cat "$out/server/stderr.txt" >&2; fail "server: the game exited with $?"; }
grep -q "HTTPS module $out/root/usr/lib/partygame/modules/partygame-https.so\$" server/log.txt ||
  { tail -n 5 server/log.txt >&2; fail "server: the game did not open the package's HTTPS module"; }

mv root moved
export XDG_DATA_HOME=$out/xdg-data XDG_CONFIG_HOME=$out/xdg-config HOME=$out/home
play "$out/moved" moved
[ -f xdg-config/partygame/settings.json ] || fail "no settings in \$XDG_CONFIG_HOME/partygame"
[ -d xdg-data/partygame ] || fail "no data folder \$XDG_DATA_HOME/partygame"
[ ! -e xdg-data/partygame/partygame ] || fail "the data folder's name is doubled"
[ ! -e xdg-data/partygame/settings.json ] || fail "settings in the data folder"
echo "package ok"
