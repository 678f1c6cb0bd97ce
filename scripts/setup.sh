#!/usr/bin/env bash
# Installs what is missing, then configures and builds the program into the given build folder.
#   scripts/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: setup.sh BUILD_DIR [cmake args...]}
shift
"$here/scripts/install-deps.sh"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTROPHALIA_WERROR=ON "$@"
cmake --build "$build" -j "$jobs"
