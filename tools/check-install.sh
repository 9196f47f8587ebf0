#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks the result as a desktop
# would see it: the program runs headless from the prefix with the installed
# data, --help lists the switches, the icons have their sizes, and the desktop
# entry and metainfo pass their validators.
#
#   tools/check-install.sh <build dir> <application id>
set -euo pipefail

build=$(cd "$1" && pwd)
id=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tomoma-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
  echo "check-install: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" > "$work/install.log" || fail "cmake --install failed: $(cat "$work/install.log")"

for file in bin/tomoma share/tomoma/resources.xml share/tomoma/strings.xml \
            "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/man/man6/tomoma.6; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ ! -e "$prefix/bin/properties" ] || fail "data installed beside the program instead of in share/tomoma"
[ ! -e "$prefix/share/tomoma/.assets-stamp" ] || fail "the build's stamp file is installed"

# A PNG's size is in its header: width and height as 32-bit big-endian numbers at bytes 16 and 20.
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
done

grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli refused the metainfo"

"$prefix/bin/tomoma" --help > "$work/help.txt" || fail "tomoma --help exited with $?"
for switch in -autoplay= -autoplay-levels= -ticks= -fast -verbose -record -recnum= -play -playnum= -demofile= -screensaver; do
  grep -q -- "^  $switch" "$work/help.txt" || fail "tomoma --help does not list $switch"
done

# The installed program, started from elsewhere, plays a few updates headless
# in private folders and saves its player as a quit does.
mkdir -p "$work/run"
data="$work/data/Verdant Pixel Works/Tomoma deluxe"
status=0
(cd "$work/run" && env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$work" XDG_DATA_HOME="$work/data" \
   XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" \
   "$prefix/bin/tomoma" -autoplay=classic -ticks=200 -fast 2> "$work/stderr.txt") || status=$?
[ "$status" = 0 ] || fail "the installed tomoma exited with $status: $(cat "$work/stderr.txt")"
grep -q 'Autoplay' "$data/players.xml" 2> /dev/null || fail "the installed tomoma saved no player in $data"
echo "check-install: installed into a temporary prefix, ran, and validated"
