#!/usr/bin/env bash
# Installs the Debian packages the suite needs, only those that are missing (the last line: building the
# Debian package and checking the installation).
set -euo pipefail
pakiety=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libjpeg-dev libarchive-dev zlib1g-dev libgtest-dev
         libical-dev libfontconfig-dev qt6-charts-dev libqt6opengl6-dev
         fonts-liberation fonts-dejavu-core poppler-utils faketime
         dpkg-dev file desktop-file-utils lintian)
brakujace=()
for p in "${pakiety[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || brakujace+=("$p")
done
if ((${#brakujace[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${brakujace[@]}"
fi
