#!/usr/bin/env bash
# Sets up, builds and starts the desktop program on the sample content in content/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build"
# The web links browser's engine refuses to start its sandbox as root; as root it runs without.
if [ "$(id -u)" = 0 ]; then
  export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:+$QTWEBENGINE_CHROMIUM_FLAGS }--no-sandbox"
fi
exec "$here/build/bin/trophalia" --app-folder "$here/content" "$@"
