#!/usr/bin/env bash
# Builds the libFuzzer programs of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (no recovery) into build-fuzz/, makes the seed
# inputs, and runs every target for SECONDS seconds each (default 30).
# Fails when any target finds something; each failing input is kept under
# build-fuzz/fuzz-findings/<target>/ (copy it to tests/fixtures/damaged/<target>/
# once mended, so the replay test keeps it mended).
#
#   scripts/fuzz.sh [SECONDS]
#   NUVEL_FUZZ_TARGETS="diagram frame" scripts/fuzz.sh 60    # some targets only
#   NUVEL_FUZZ_SEED=1 NUVEL_FUZZ_RUNS=5000 scripts/fuzz.sh  # the same inputs each run
#
# The targets run NUVEL_FUZZ_JOBS at a time (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
build=${NUVEL_FUZZ_BUILD_DIR:-build-fuzz}
read -r -a targets <<<"${NUVEL_FUZZ_TARGETS:-diagram transfer frame engine image siminputs config avi edit}"

NUVEL_SETUP_FUZZ=1 NUVEL_SETUP_PACKAGES_ONLY=1 scripts/setup.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DNUVEL_FUZZ=ON -DNUVEL_WITH_QT=OFF -DNUVEL_TESTS=OFF -DNUVEL_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target nuvel_fuzz_seeds \
  "${targets[@]/#/nuvel_fuzz_}"

# Seeds are made afresh from the fixtures and the tools; the corpus each
# target grows is kept between runs.
rm -rf "$build/fuzz-seeds"
"$build/fuzz/nuvel_fuzz_seeds" "$build/fuzz-seeds"
mkdir -p "$build/fuzz-logs"
# The targets write their inputs to files (the readers take paths): in
# memory where the machine has /dev/shm, which makes them many times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  scratch=$(mktemp -d /dev/shm/nuvel-fuzz.XXXXXX)
else
  scratch=$(mktemp -d "$PWD/$build/fuzz-tmp.XXXXXX")
fi
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# Runs one target; its exit status goes to fuzz-logs/<target>.status.
fuzz_target() {
  local t=$1 corpus=$build/fuzz-corpus/$1 findings=$build/fuzz-findings/$1 status=0
  mkdir -p "$corpus" "$findings"
  local dirs=("$corpus" "$build/fuzz-seeds/$t")
  [ -d "tests/fixtures/damaged/$t" ] && dirs+=("tests/fixtures/damaged/$t")
  nice "$build/fuzz/nuvel_fuzz_$t" -max_total_time="$seconds" -seed="${NUVEL_FUZZ_SEED:-0}" -runs="${NUVEL_FUZZ_RUNS:--1}" -timeout=20 -rss_limit_mb=2048 \
    -dict=fuzz/nuvel.dict -artifact_prefix="$findings/" -print_final_stats=1 "${dirs[@]}" \
    >"$build/fuzz-logs/$t.log" 2>&1 || status=$?
  echo "$status" >"$build/fuzz-logs/$t.status"
}

jobs_max=${NUVEL_FUZZ_JOBS:-$(nproc)}
for t in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs_max)); do wait -n || true; done
  fuzz_target "$t" &
done
wait

failed=()
for t in "${targets[@]}"; do
  log=$build/fuzz-logs/$t.log
  findings=$build/fuzz-findings/$t
  status=$(cat "$build/fuzz-logs/$t.status")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$status" -ne 0 ]; then
    failed+=("$t")
    echo "fuzz $t: FINDING (exit $status) after ${runs:-?} runs; log $log"
    grep -m 3 -E "ERROR:|runtime error:|nuvel fuzz finding:|SUMMARY:" "$log" || true
    ls -1 "$findings" | sed "s|^|  kept: $findings/|"
  else
    echo "fuzz $t: ${runs:-?} runs in ${seconds} s, no finding"
  fi
done

if ((${#failed[@]})); then
  echo "fuzzing found something in: ${failed[*]}"
  exit 1
fi
