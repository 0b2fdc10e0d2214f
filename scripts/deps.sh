#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail

packages=(
  cmake g++ clang make pkg-config python3
  libgtest-dev
  libsqlite3-dev sqlite3
  libpugixml-dev
  zlib1g-dev
  libxml2-utils
  # a strict XML parser for the tests of the documents the doors write
  libxml2-dev
  # the report: cairo and Pango, the fonts its pages name, and the PDF checks of the tests
  libcairo2-dev libpango1.0-dev fonts-liberation2 fonts-dejavu-core poppler-utils
  # the desktop program, its offscreen screenshots and its start test under Xvfb
  qt6-base-dev xvfb xauth x11-utils
  # Qt's own dialogs in Dutch
  qt6-translations-l10n
  # printing from the desktop program; the version check's HTTPS and its test server
  libqt6printsupport6 libssl-dev openssl
  # the instruction count of the main job's path (callgrind) and its client requests
  valgrind
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run as root: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
