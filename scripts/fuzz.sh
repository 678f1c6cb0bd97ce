#!/usr/bin/env bash
# Builds one fuzz target with clang's libFuzzer and runs it for a while.
#   scripts/fuzz.sh TARGET [SECONDS [LIBFUZZER OPTIONS...]]     e.g. scripts/fuzz.sh movie_data_fuzz 600
# Options given after SECONDS override the defaults below: on a machine shared with other work, run
# at a low priority (nice -n 19), a longer -timeout keeps a slow turn from counting as a hang.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: fuzz.sh TARGET [SECONDS]}
seconds=${2:-60}
shift $(( $# < 2 ? $# : 2 ))
# The seed corpus lies beside the target's source: fuzz/corpus/<target>, fuzz/movie/corpus/<target>.
seeds=$(find "$here/fuzz" -type d -path "*/corpus/$target" -print -quit)
[ -n "$seeds" ] || { echo "fuzz.sh: no seed corpus for $target under fuzz/" >&2; exit 2; }
"$here/scripts/install-deps.sh" clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTROPHALIA_FUZZ=ON -DTROPHALIA_TESTS=OFF -DTROPHALIA_BENCH=OFF
cmake --build "$here/build-fuzz" --target "$target" -j "$(nproc)"
work="$here/build-fuzz/corpus-$target"
mkdir -p "$work"
"$here/build-fuzz/bin/$target" "$work" "$seeds" -max_total_time="$seconds" \
  -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 "$@"
