#!/usr/bin/env bash
# Flags of the tournament's eight teams and of the game's sixteen teams, as GIF pictures, from
# npm's flag-icons (MIT licence; its licence file goes beside the content).
#   flags.sh CONTENT_DIR WORK_DIR
set -euo pipefail
content=${1:?usage: flags.sh CONTENT_DIR WORK_DIR}
work=${2:?usage: flags.sh CONTENT_DIR WORK_DIR}
version=7.5.0
width=96
height=72

mkdir -p "$work" "$content/banderas"
if [ ! -d "$work/package" ]; then
  (cd "$work" && npm pack "flag-icons@$version" --silent >/dev/null && tar xzf "flag-icons-$version.tgz")
fi
cp "$work/package/LICENSE" "$content/LICENSE-flag-icons.txt"

# TeamName (as the fixture files and the game launcher write it) and its flag's file.
while IFS=: read -r team flag; do
  [ -n "$team" ] || continue
  rsvg-convert -w "$width" -h "$height" "$work/package/flags/4x3/$flag.svg" -o "$work/$flag.png"
  convert "$work/$flag.png" -background white -flatten -shave 1x1 -bordercolor '#2a2a2a' -border 1 \
    -strip -colors 255 "$content/banderas/$team.gif"
done <<'LIST'
Argentina:ar
Brazil:br
Japan:jp
Greece:gr
Australia:au
Mexico:mx
Tunisia:tn
Germany:de
England:gb-eng
Bulgaria:bg
France:fr
Italy:it
Portugal:pt
Russia:ru
Spain:es
Sweden:se
Croatia:hr
Denmark:dk
Latvia:lv
Netherlands:nl
Czech Republic:cz
Switzerland:ch
LIST
echo "$(ls "$content/banderas" | wc -l) flags"
