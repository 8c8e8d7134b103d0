#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build's
# suites, then the system layer's suites again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short fuzzing pass (scripts/fuzz.sh) of
# every fuzz target. NUVEL_SKIP_SANITIZE=1 and NUVEL_SKIP_FUZZ=1 leave those
# out; NUVEL_FUZZ_SECONDS sets the time per target (30).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j "$(nproc)")

if [ "${NUVEL_SKIP_SANITIZE:-0}" != 1 ]; then
  NUVEL_BUILD_DIR=build-asan scripts/setup.sh -DNUVEL_SANITIZE=ON -DNUVEL_WITH_QT=OFF \
    -DCMAKE_BUILD_TYPE=Debug
  (cd build-asan && ctest --output-on-failure --timeout 300 -j "$(nproc)")
fi

if [ "${NUVEL_SKIP_FUZZ:-0}" != 1 ]; then
  scripts/fuzz.sh "${NUVEL_FUZZ_SECONDS:-30}"
fi
