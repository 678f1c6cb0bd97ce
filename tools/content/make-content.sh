#!/usr/bin/env bash
# Regenerates the sample content tree content/ (and the two window pictures of the stadium map and
# the official ball screen) from the scripts and generators in tools/. Every run gives the same files.
#   tools/content/make-content.sh [BUILD_DIR]      (default: build)
set -euo pipefail
export PYTHONDONTWRITEBYTECODE=1
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=${1:-$repo/build}
content=$repo/content
windows=$repo/src/gui/resources/windows
work=$build/content-work

# Tools: the content packages (npm comes with Node.js, or from Debian when Node.js is missing),
# then the picture and region generators.
mapfile -t packages < <(grep -v '^\s*#' "$here/packages.txt" | sed '/^\s*$/d')
command -v npm >/dev/null || packages+=(npm)
"$repo/scripts/install-deps.sh" "${packages[@]}"
if [ ! -f "$build/build.ninja" ]; then
  "$repo/scripts/setup.sh" "$build"
fi
cmake --build "$build" --target trophalia-art trophalia-shape trophalia-anim

# Clear what this script makes, and nothing else (the main menu's picture and its region file
# FormShapefr.shp are made elsewhere).
for d in data results teams coaches players banderas stadiums referees history stuff help skins song; do
  rm -rf "${content:?}/$d"
done
rm -f "$content/FormShapema.shp" "$content/FormShapest.shp" "$content/LICENSE-flag-icons.txt" "$content/euro.swf"
rm -rf "$work/posters" "$work/music"
mkdir -p "$content" "$windows" "$work/posters"

echo "== texts"
/usr/bin/python3 "$here/gentext.py" "$content" "$work/manifest.txt" "$work/posters" "$windows" \
  "$repo/src/gui/resources/shell/background.png"

echo "== pictures"
mkdir -p -m 700 "$work/runtime"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" "$build/bin/trophalia-art" "$work/manifest.txt"
for poster in "$work"/posters/*.png; do
  city=$(basename "$poster" .png)
  convert "$poster" -strip -colors 255 "$content/stadiums/$city/poster.gif"
done

echo "== flags"
"$here/flags.sh" "$content" "$work/flags"

echo "== music"
/usr/bin/python3 "$here/music.py" "$content" "$work/music"

echo "== animations"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" "$build/bin/trophalia-anim" "$content"

echo "== window regions"
"$build/bin/trophalia-shape" "$windows/stadiummap.png" "$content/FormShapema.shp"
"$build/bin/trophalia-shape" "$windows/ballscreen.png" "$content/FormShapest.shp"

echo "== content/: $(du -sh "$content" | cut -f1), $(find "$content" -type f | wc -l) files"
