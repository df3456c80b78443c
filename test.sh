#!/usr/bin/env bash
# Builds CacheLedger and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
cd build
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 300
