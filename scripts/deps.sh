#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs, when any is missing.
# Safe to run again; uses sudo when not root.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libjpeg62-turbo-dev libtiff-dev
  qt6-base-dev qt6-l10n-tools qt6-translations-l10n
  qt6-image-formats-plugins libqt6svg6 libheif-dev libpulse-dev pulseaudio pulseaudio-utils
  fonts-dejavu-core fonts-liberation2
  desktop-file-utils appstream dpkg-dev shared-mime-info
)
if [ "${ZT_SCREENSHOT_DEPS:-0}" = 1 ]; then
  packages+=(xvfb xauth x11-apps imagemagick)
fi
if [ "${ZT_DEB_DEPS:-0}" = 1 ]; then
  packages+=(debhelper lintian)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
