#!/bin/sh
# Installs every Debian package that building, playing and testing Brantora needs,
# on Debian 12. Needs nothing but a POSIX shell, so that it can run on a fresh machine
# before make exists. Safe to run again: it only calls apt-get when something is missing.
#
# One package a line, with what needs it. Nothing else on the machine is relied on:
# scripts/fresh-machine-check.sh proves the list on a minimal Debian 12.
set -eu

packages()
{
	sed -e 's/#.*//' -e '/^[[:space:]]*$/d' <<'EOF'
make                  # the two set-up commands and the Makefile's targets
cmake                 # the build
pkg-config            # the build finds the SDL libraries, TinyXML and libpng through it
g++                   # the C++17 compiler, with the ASan/UBSan runtimes for `make test`
libsdl1.2-dev         # the game, the data generator and the tests (the classic SDL 1.2, not the compat layer)
libsdl-image1.2-dev   # the game loads its PNG, JPEG and BMP pictures with it
libsdl-ttf2.0-dev     # the game's TrueType fonts, and the data generator's lettering
libsdl-mixer1.2-dev   # the game's sound effects and MP3 music
libsdl-gfx1.2-dev     # the game's drawing primitives (lines, circles, polygons, rotation)
libtinyxml-dev        # the game reads and writes its XML data and profiles with it
libpng-dev            # the game's screenshots, and the data generator's and contact sheets' PNG files
libjpeg-dev           # the data generator's JPEG pictures
lame                  # the data generator encodes the music with it; the sound tests encode and decode MP3s
fonts-dejavu-core     # the data generator's and the tests' fonts: DejaVuSans, -Bold, SansMono-Bold, Serif-Bold
fonts-dejavu-extra    # the data generator's and the contact sheets' DejaVuSansCondensed and -Bold
libgtest-dev          # the tests
libbenchmark-dev      # the benchmarks, built with the normal build
xvfb                  # the window tests start their own X server
xdotool               # the window tests press keys in the game's window
clang-14              # the fuzz targets (libFuzzer), built in a tree of their own by `make test`
libclang-rt-14-dev    # libFuzzer and clang's sanitizer runtimes for the fuzz targets
llvm-14               # llvm-symbolizer, so that fuzzer reports name files and lines
clang-format-14       # scripts/check-format.sh, which CI runs: the code as .clang-format lays it out
EOF
}

missing=""
for p in $(packages); do
	if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
		missing="$missing $p"
	fi
done

if [ -z "$missing" ]; then
	exit 0
fi

echo "Installing:$missing"
# Root runs apt-get itself; anyone else goes through sudo. The front-end
# setting is passed with env, since sudo does not hand on the environment.
as_root=""
if [ "$(id -u)" -ne 0 ]; then
	if ! command -v sudo >/dev/null 2>&1; then
		echo "Installing packages needs root: run this as root or install sudo." >&2
		exit 1
	fi
	as_root=sudo
fi
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update
# shellcheck disable=SC2086 # the package names are split on purpose
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
