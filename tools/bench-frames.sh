#!/usr/bin/env bash
# Frame timing of the real game, headless: the loading screen and a few
# levels, each summarised as mean, 95th percentile and worst frame in
# microseconds of work (the virtual clock never waits). Usage:
#   tools/bench-frames.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
play="$build/marindel-play"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
summary() {  # label csv first-frame
  awk -F, -v from="$3" 'NR > 1 && $1 >= from { print $2 }' "$2" | sort -n |
    awk -v label="$1" '{ v[n++] = $1; s += $1 }
      END { printf "%-22s frames %5d  mean %7.0f us  p95 %7.0f us  worst %7.0f us\n", label, n, s / n, v[int(n * 0.95)], v[n - 1] }'
}
"$play" --home "$tmp/h0" --frames 760 --timing "$tmp/load.csv" > /dev/null
summary "loading screen" "$tmp/load.csv" 290
for level in 1 41 101; do
  for type in 1 3; do
    "$play" --home "$tmp/h$level$type" --level "$level" --movetype "$type" --frames 1400 --timing "$tmp/l.csv" > /dev/null
    summary "level $level, type $type" "$tmp/l.csv" 800
  done
done
