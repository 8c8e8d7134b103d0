#!/usr/bin/env bash
# Installs what is missing, builds, starts the virtual controller on a
# pseudo-terminal and then Nuvel. Arguments go to nuvel (e.g. a FILE.wex).
set -euo pipefail

# File arguments are taken from where the script was called.
args=()
for arg in "$@"; do
  if [ -e "$arg" ]; then args+=("$(realpath "$arg")"); else args+=("$arg"); fi
done
cd "$(dirname "$0")/.."

scripts/setup.sh

nuvel=build/src/app/nuvel
vwexl=build/tools/vwexl/vwexl

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: Nuvel is a window program and needs a desktop (or Xvfb: xvfb-run -a $0)."
  echo "Showing the command-line tool on the bundled sample instead:"
  echo
  exec build/tools/nuvel-cli/nuvel-cli info tests/fixtures/sample.wex
fi
if [ ! -x "$nuvel" ]; then
  echo "The window program was not built ($nuvel is missing)." >&2
  exit 1
fi

# The virtual controller runs while Nuvel runs; its first line is its port.
vwexl_pid=""
work=$(mktemp -d)
stop_vwexl() {
  if [ -n "$vwexl_pid" ]; then
    kill "$vwexl_pid" 2>/dev/null || true
    wait "$vwexl_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop_vwexl EXIT
trap 'exit 130' INT TERM

if [ -x "$vwexl" ]; then
  "$vwexl" </dev/null >"$work/vwexl.out" 2>"$work/vwexl.err" &
  vwexl_pid=$!
  for _ in $(seq 50); do
    [ -s "$work/vwexl.out" ] && break
    kill -0 "$vwexl_pid" 2>/dev/null || break
    sleep 0.1
  done
  port=$(head -n 1 "$work/vwexl.out" 2>/dev/null || true)
  if [ -n "$port" ]; then
    echo "Virtual controller (vwexl) is listening on $port"
    export NUVEL_EXTRA_PORT="$port"
    echo "  -> use $port as the port to the controller (Controller > Configuration)."
  else
    echo "The virtual controller did not start:" >&2
    cat "$work/vwexl.err" >&2 || true
    vwexl_pid=""
  fi
fi

status=0
"$nuvel" "${args[@]}" || status=$?
exit "$status"
