#!/usr/bin/env bash
# Builds the Debian package: installs what is missing, configures a build for /usr without tests
# and benchmarks, builds it and packs it with CPack (dependencies computed from the binaries by
# dpkg-shlibdeps). Then install it with
#   sudo apt-get install ./build-deb/trophalia_*.deb
#   scripts/package.sh [BUILD_DIR]          (default: build-deb; JOBS=N sets the parallel jobs)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-deb}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTROPHALIA_WERROR=ON \
  -DCMAKE_INSTALL_PREFIX=/usr -DTROPHALIA_TESTS=OFF -DTROPHALIA_BENCH=OFF
cmake --build "$build" -j "$jobs"
rm -f "$build"/trophalia_*.deb
(cd "$build" && cpack -G DEB)
package=$(ls "$build"/trophalia_*.deb)
dpkg-deb --field "$package" Package Version Depends
echo "built $package"
