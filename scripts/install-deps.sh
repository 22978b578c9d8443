#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-private-dev qt6-svg-dev libqt6svg6 libgl-dev libgtest-dev
          nlohmann-json3-dev libstemmer-dev fonts-liberation2 fonts-bebas-neue fontconfig libfontconfig-dev
          # the Debian package: its icons, its making and its checks
          librsvg2-bin dpkg-dev file lintian desktop-file-utils appstream man-db
          # clang and its libFuzzer runtime, for scripts/fuzz.sh
          clang libclang-rt-dev
          # the benches that watch the real window on a virtual display
          xvfb libx11-dev libxdamage-dev libxtst-dev
          # the screen reader's end of the keys-only round: a D-Bus session, the accessibility
          # bus, and AT-SPI for Python, as Orca reads it
          dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Run as root (or with sudo) to install the packages above." >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
