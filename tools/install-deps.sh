#!/usr/bin/env bash
# Installs every Debian package the game, its asset tool and its tests need.
# Packages that are already installed are skipped, so a second run is quick
# and works without network access.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake pkg-config
  # game and framework
  libsdl2-dev libpng-dev zlib1g-dev libjpeg-dev libgif-dev libogg-dev libvorbis-dev
  # asset generator
  libcairo2-dev librsvg2-dev libfreetype-dev
  fonts-quicksand fonts-comic-neue fonts-dejavu-core
  # tests, fuzzing, the format check and benchmarks (the install test validates the desktop entry and metainfo)
  desktop-file-utils appstream
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
