#!/usr/bin/env bash
# Installs the Debian packages Nuvel needs (only those missing), then configures
# and builds into build/. Safe to run again: it only does what is missing.
# NUVEL_SETUP_FUZZ=1 adds clang and its libFuzzer runtime (for scripts/fuzz.sh);
# NUVEL_SETUP_PACKAGES_ONLY=1 stops after the packages.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-l10n-tools libgl1-mesa-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
  xvfb xauth fonts-dejavu-core
  fonts-wqy-microhei     # a Chinese font, so that GBK and Big5 texts and the Chinese menus show
  qt6-translations-l10n  # Qt's own dialog texts in the seven languages
  help2man               # the man pages of nuvel-cli and vwexl, from their --help
  poppler-utils  # pdftotext and pdftoppm, to check printed pages
  desktop-file-utils appstream lintian  # scripts/package.sh validates the package
  ccache         # repeated compiles come from its cache (see CMakeLists.txt)
)
if [ "${NUVEL_SETUP_FUZZ:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "${NUVEL_SETUP_PACKAGES_ONLY:-0}" = 1 ] && exit 0

build_dir=${NUVEL_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
