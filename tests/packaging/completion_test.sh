#!/usr/bin/env bash
# The bash completion of nuvel-cli offers the commands, skips the value of
# --code-page, and offers a command's own options.
#   completion_test.sh COMPLETION_FILE (nuvel-cli on PATH)
set -euo pipefail
source "$1"
complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  _nuvel_cli
  echo "${COMPREPLY[*]}"
}
check() {
  local want=$1 got
  shift
  got=$(complete_words "$@")
  [ "$got" = "$want" ] || { echo "completing '$*': got '$got', want '$want'" >&2; exit 1; }
}
check "compile" nuvel-cli compi
# Some commands exist only in a build with Qt, so the prefix is one every
# build knows.
check "import-fbd" nuvel-cli --code-page 936 im
check "--marker" nuvel-cli compile plan.wex --ma
check "--inputs" nuvel-cli simulate plan.wex --inp
