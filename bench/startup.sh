#!/usr/bin/env bash
# startup.sh [RUNS] [BUILD_DIR]: the time from start to the main menu on screen, against a bare Qt
# window of the same size, both under a virtual display, RUNS times each (default 9) in turns.
# Prints the medians and their ratio, and for context the same window with one line of text (the
# fonts' start, which any window with words pays and the bare window does not). Needs Xvfb,
# xdpyinfo and a build with the startup_watch and startup_window targets (cmake --build BUILD_DIR --target trophalia startup_watch startup_window).
set -euo pipefail
runs=${1:-9}
build=$(cd "${2:-$(dirname "$0")/../build}" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
d=$(( 100 + RANDOM % 400 ))
Xvfb ":$d" -screen 0 1024x768x24 -br -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; rm -rf "$scratch"' EXIT
export DISPLAY=":$d" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
cp -r "$root/content" "$scratch/content"
program=() bare=() programCpu=() bareCpu=() text=()
# One run of each first, not counted: files come into the cache.
"$build/bin/startup_watch" "$build/bin/trophalia" --app-folder "$scratch/content" >/dev/null 2>&1 || true
"$build/bin/startup_watch" "$build/bin/startup_window" >/dev/null 2>&1 || true
for _ in $(seq 1 "$runs"); do
    read -r wall cpu < <("$build/bin/startup_watch" "$build/bin/trophalia" --app-folder "$scratch/content" 2>/dev/null)
    program+=("$wall") programCpu+=("$cpu")
    read -r wall cpu < <("$build/bin/startup_watch" "$build/bin/startup_window" 2>/dev/null)
    bare+=("$wall") bareCpu+=("$cpu")
    read -r wall cpu < <("$build/bin/startup_watch" "$build/bin/startup_window" --text 2>/dev/null)
    text+=("$wall")
done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
mp=$(median "${program[@]}") mb=$(median "${bare[@]}")
mt=$(median "${text[@]}")
cp=$(median "${programCpu[@]}") cb=$(median "${bareCpu[@]}")
echo "main menu shown:  ${program[*]} ms"
echo "bare Qt window:   ${bare[*]} ms"
echo "medians: main menu $mp ms, bare window $mb ms; CPU used by then: $cp ms, $cb ms"
awk -v p="$mp" -v b="$mb" -v c="$cp" -v d="$cb" 'BEGIN { printf "ratio: %.2f (CPU time %.2f)\n", p / b, c / d }'
awk -v p="$mp" -v t="$mt" 'BEGIN { printf "bare window with a line of text: %s ms; the main menu against it: %.2f\n", t, p / t }'
