#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing Brantora needs.
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config g++
  libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-mixer1.2-dev libsdl-gfx1.2-dev
  libtinyxml-dev libpng-dev libjpeg-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps imagemagick
  fonts-dejavu-core sox lame
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
# Root runs apt-get itself; anyone else goes through sudo. The front-end
# setting is passed with env, since sudo does not hand on the environment.
AS_ROOT=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Installing packages needs root: run this as root or install sudo." >&2
    exit 1
  fi
  AS_ROOT=(sudo)
fi
"${AS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${AS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
