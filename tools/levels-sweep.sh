#!/usr/bin/env bash
# The bot plays every match-three level in every move type, each from a
# fresh home, and must win each within the frame budget. Prints one row per
# level and move type, then the frames per stage. Usage:
#   tools/levels-sweep.sh [BUILD_DIR] [JOBS] [LEVELS...]
# BUDGET (level frames, 40 a second) and SEED may be set in the environment.
set -euo pipefail
build=${1:-build}
jobs=${2:-4}
shift $(( $# > 2 ? 2 : $# ))
budget=${BUDGET:-12000}
seed=${SEED:-1}
play="$(cd "$build" && pwd)/marindel-play"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

levels=("$@")
if [ ${#levels[@]} -eq 0 ]; then
  for l in $(seq 1 120); do [ $((l % 10)) -ne 0 ] && levels+=("$l"); done
fi

# one run: LEVEL TYPE -> a tab-separated row in $tmp/rows
one() {
  local l=$1 t=$2 out
  # the level starts after the loading screen (about 760 frames)
  out=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$play" --home "$tmp/h$l-$t" --seed "$seed" --level "$l" \
        --movetype "$t" --bot --until-won --no-draw --frames $((budget + 1000)) 2>&1 || true)
  rm -rf "$tmp/h$l-$t"
  local s
  s=$(grep '^bot: level .*, move type' <<<"$out" | tail -1)
  local moves points pu wait frames won
  moves=$(sed -n 's/.*: \([0-9]*\) moves.*/\1/p' <<<"$s")
  points=$(sed -n 's/.*points \([0-9-]*\).*/\1/p' <<<"$s")
  pu=$(sed -n 's/.*power-ups used \([0-9]*\).*/\1/p' <<<"$s")
  wait=$(sed -n 's/.*longest settled wait \([0-9]*\).*/\1/p' <<<"$s")
  frames=$(sed -n 's/.*won in \([0-9]*\) frames.*/\1/p' <<<"$s")
  won=no
  if [ -n "$frames" ] && [ "$frames" -le "$budget" ]; then won=yes; fi
  [ -n "$frames" ] || frames=-
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$l" "$t" "$won" "$frames" "${moves:--}" "${points:--}" "${pu:--}" "${wait:--}" \
    > "$tmp/row-$l-$t"
}
export -f one
export play tmp budget seed

for l in "${levels[@]}"; do for t in 1 2 3; do echo "$l $t"; done; done |
  xargs -P "$jobs" -n 2 bash -c 'one "$0" "$1"'

cat "$tmp"/row-* | sort -n -k1,1 -k2,2 > "$tmp/rows"
names=(- chains groups swaps)
echo "budget: $budget level frames (40 a second) per level; seed $seed"
printf '%5s %4s %5s %-6s %3s %6s %5s %6s %4s %5s\n' level file stage type won frames moves points pups wait
while IFS=$'\t' read -r l t won frames moves points pu wait; do
  printf '%5s %4s %5s %-6s %3s %6s %5s %6s %4s %5s\n' "$l" $((l - l / 10)) $(((l - 1) / 10 + 1)) "${names[$t]}" \
    "$won" "$frames" "$moves" "$points" "$pu" "$wait"
done < "$tmp/rows"

echo
echo "frames per stage (mean / longest of the won levels)"
printf '%5s %15s %15s %15s\n' stage chains groups swaps
awk -F'\t' '$3 == "yes" { s = int(($1 - 1) / 10) + 1; n[s, $2]++; sum[s, $2] += $4; if ($4 > mx[s, $2]) mx[s, $2] = $4 }
  END { for (s = 1; s <= 12; s++) { line = sprintf("%5d", s); any = 0
          for (t = 1; t <= 3; t++) { if (n[s, t]) { any = 1; line = line sprintf(" %7d / %5d", sum[s, t] / n[s, t], mx[s, t]) }
                                     else line = line sprintf(" %15s", "-") }
          if (any) print line } }' "$tmp/rows"

lost=$(awk -F'\t' '$3 != "yes"' "$tmp/rows" | wc -l)
total=$(wc -l < "$tmp/rows")
echo
if [ "$lost" -gt 0 ]; then
  echo "NOT WON within $budget frames: $lost of $total"
  awk -F'\t' '$3 != "yes" { printf "  level %s move type %s (frames %s)\n", $1, $2, $4 }' "$tmp/rows"
  exit 1
fi
echo "all $total won within $budget frames"
