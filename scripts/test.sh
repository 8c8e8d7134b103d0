#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build's
# suites, the Debian package with a check of its contents, then the system
# layer's suites again under AddressSanitizer and UndefinedBehaviorSanitizer,
# the suites that run threads (the simulation thread, the communication
# engine with its scheduler, the serial link) under ThreadSanitizer, then a
# short fuzzing pass (scripts/fuzz.sh) of every fuzz target.
# NUVEL_SKIP_SANITIZE=1 and NUVEL_SKIP_FUZZ=1 leave those out;
# NUVEL_FUZZ_SECONDS sets the time per target (30). The pass here starts from
# a fixed random seed and stops after at most 5000 inputs per target, so that
# a run is repeatable; scripts/fuzz.sh alone explores with a new seed each time.
# The time of each pass is printed at the end, also when a pass fails.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=$([ "${NUVEL_SKIP_SANITIZE:-0}" = 1 ] && echo 0 || echo 1)
fuzz=$([ "${NUVEL_SKIP_FUZZ:-0}" = 1 ] && echo 0 || echo 1)
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

times=()
run_start=$SECONDS
# The processor time the finished children of this shell have used, in
# seconds (user and system): with other work on the machine, it says more
# than the wall time.
cpu_seconds() {
  local stat
  stat=$(cat /proc/$$/stat)
  stat=${stat##*) }  # the fields after the command name
  read -r -a fields <<<"$stat"
  echo $(((fields[13] + fields[14]) / $(getconf CLK_TCK)))
}
report() {
  local status=$?
  if ((${#times[@]})); then
    echo "Time of each pass (wall, processor):"
    printf '  %s\n' "${times[@]}"
    printf '  %-28s %5d s %6d s\n' total $((SECONDS - run_start)) "$(cpu_seconds)"
  fi
  return "$status"
}
trap report EXIT
# pass NAME COMMAND...: runs the command and notes how long it took.
pass() {
  local name=$1 start=$SECONDS cpu
  cpu=$(cpu_seconds)
  shift
  echo "== $name"
  "$@"
  times+=("$(printf '%-28s %5d s %6d s' "$name" $((SECONDS - start)) $(($(cpu_seconds) - cpu)))")
}
tests_in() {
  local dir=$1
  shift
  (cd "$dir" && ctest --output-on-failure --timeout 300 -j "$jobs" "$@")
}

sanitizer_build() {
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUVEL_SANITIZE=ON \
    -DNUVEL_WITH_QT=OFF -DNUVEL_BENCH=OFF
  cmake --build build-asan --parallel "$jobs"
}
# Only the suites that run threads are built and run here: the simulation
# thread, the engine on its scheduler, the serial link and the virtual
# controller it talks to.
tsan_build() {
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUVEL_SANITIZE_THREAD=ON \
    -DNUVEL_WITH_QT=OFF -DNUVEL_BENCH=OFF
  cmake --build build-tsan --parallel "$jobs" --target nuvel_sim_tests nuvel_comm_tests
}

# clang, for the fuzz pass, is installed with the rest.
pass "setup and build" env NUVEL_SETUP_FUZZ="$fuzz" scripts/setup.sh
pass "tests" tests_in build
# The Debian package from the same build, and a check of its contents.
pass "package" scripts/package.sh

if ((sanitize)); then
  pass "ASan and UBSan build" sanitizer_build
  pass "tests under ASan and UBSan" tests_in build-asan
  pass "ThreadSanitizer build" tsan_build
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" pass "tests under TSan" tests_in build-tsan \
    -R '^(SimSession|SimThread|Engine|Transfer|WriteBack|ComPort|InProcessLink|PortTable|ModemDialer|VirtualWexl|VwexlTool)'
fi
if ((fuzz)); then
  NUVEL_FUZZ_SEED="${NUVEL_FUZZ_SEED:-1}" NUVEL_FUZZ_RUNS="${NUVEL_FUZZ_RUNS:-5000}" \
    pass "fuzz build and run" scripts/fuzz.sh "${NUVEL_FUZZ_SECONDS:-30}"
fi
