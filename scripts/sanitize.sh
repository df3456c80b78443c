#!/usr/bin/env bash
# Builds CacheLedger with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-asan and runs the whole test suite there. Any memory error or undefined
# behaviour ends the test that met it with a failure. Slow: not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}" CCACHE_NOHASHDIR=1
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Warnings are the normal build's business; optimisers under sanitizers warn differently.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCACHELEDGER_WERROR=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
cmake --build build-asan --parallel "${JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
# Leaks are not looked for: Qt, fontconfig and the HTML viewer keep caches until the
# process ends, which would drown anything of ours.
# The HTML viewer's engine frees some objects with a sized delete of another type
# (its own allocator's habit, not ours): that one check is off.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0:halt_on_error=1:new_delete_type_mismatch=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd build-asan
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 900
