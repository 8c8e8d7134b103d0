#!/usr/bin/env bash
# Installs what is missing, builds, and starts Nuvel.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
if [ -x build/src/app/nuvel ]; then
  exec build/src/app/nuvel "$@"
fi
# Until the window lands, show the command-line tool on the bundled sample.
exec build/tools/nuvel-cli/nuvel-cli info tests/fixtures/sample.wex
