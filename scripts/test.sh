#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build's
# suites, the Debian package with a check of its contents, then the system
# layer's suites again under AddressSanitizer and UndefinedBehaviorSanitizer,
# the suites that run threads (the simulation thread, the communication
# engine with its scheduler, the serial link) under ThreadSanitizer, then a
# short fuzzing pass (scripts/fuzz.sh) of every fuzz target. NUVEL_SKIP_SANITIZE=1
# and NUVEL_SKIP_FUZZ=1 leave those out;
# NUVEL_FUZZ_SECONDS sets the time per target (30). The pass here starts from
# a fixed random seed and stops after at most 5000 inputs per target, so that
# a run is repeatable; scripts/fuzz.sh alone explores with a new seed each time.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j "$(nproc)")
# The Debian package from the same build, and a check of its contents.
scripts/package.sh

if [ "${NUVEL_SKIP_SANITIZE:-0}" != 1 ]; then
  NUVEL_BUILD_DIR=build-asan scripts/setup.sh -DNUVEL_SANITIZE=ON -DNUVEL_WITH_QT=OFF \
    -DCMAKE_BUILD_TYPE=Debug
  (cd build-asan && ctest --output-on-failure --timeout 300 -j "$(nproc)")

  # Only the suites that run threads are built and run here: the simulation
  # thread, the engine on its scheduler, the serial link and the virtual
  # controller it talks to.
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUVEL_SANITIZE_THREAD=ON \
    -DNUVEL_WITH_QT=OFF
  cmake --build build-tsan --parallel "$(nproc)" --target nuvel_sim_tests nuvel_comm_tests
  (cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest --output-on-failure --timeout 300 -j "$(nproc)" \
      -R '^(SimSession|SimThread|Engine|Transfer|WriteBack|ComPort|InProcessLink|PortTable|ModemDialer|VirtualWexl|VwexlTool)')
fi

if [ "${NUVEL_SKIP_FUZZ:-0}" != 1 ]; then
  NUVEL_FUZZ_SEED=${NUVEL_FUZZ_SEED:-1} NUVEL_FUZZ_RUNS=${NUVEL_FUZZ_RUNS:-5000} \
    scripts/fuzz.sh "${NUVEL_FUZZ_SECONDS:-30}"
fi
