#!/usr/bin/env bash
# Sets up, builds and runs every test twice: once in a normal build, once in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Tests run headless.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

"$here/scripts/setup.sh" "$here/build"
ctest --test-dir "$here/build" --output-on-failure -j "$jobs"

"$here/scripts/setup.sh" "$here/build-asan" -DTROPHALIA_SANITIZE=ON -DTROPHALIA_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$here/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$here/build-asan" --output-on-failure -j "$jobs"
echo "all tests passed"
