#!/usr/bin/env bash
# Sets up, builds and starts the desktop program on the sample content in content/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build"
exec "$here/build/bin/trophalia" --app-folder "$here/content" "$@"
