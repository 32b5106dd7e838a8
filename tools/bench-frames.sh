#!/usr/bin/env bash
# Frame cost of the real game, headless (software drawing, virtual clock:
# the game never waits, so a frame's time is its work). One row per screen:
#   median, p99 and worst frame in ms over the screen's steady frames,
#   worst frame of the whole run after the splash pages (start-up stalls),
#   instructions per frame and per pixel (callgrind, when valgrind is
#   installed; BENCH_COUNT=0 skips it), and peak resident memory.
# Usage: tools/bench-frames.sh [BUILD_DIR]
# BENCH_BASE=DIR: a second build folder (say, of the previous commit) whose
# rows are printed too, with the ratio now / base of each figure.
# BENCH_ARGS: more harness options for every run (say, --reference-drawing
# to see what the quick drawing paths save).
set -euo pipefail
build=${1:-build}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
count=${BENCH_COUNT:-1}
command -v valgrind > /dev/null || count=0
splash_end=320  # the loading screen starts about here

# name | harness arguments | first and last steady frame | counted frames
scenarios=(
  "loading screen|--frames 742|330|740|330:349"
  "menu|--frames 1100|800|1100|900:919"
  "map|--screen map --nextlevel 34 --frames 1300|900|1300|1000:1019"
  "level 55 (bot)|--level 55 --bot --frames 2600|1000|2600|2000:2019"
  "level 95 (bot)|--level 95 --bot --frames 2600|1000|2600|2000:2019"
  "level 119 (bot)|--level 119 --bot --frames 2600|1000|2600|2000:2019"
  "picture level 10|--level 10 --bot --frames 1600|1000|1600|1200:1219"
)

# Real-window rows, when xvfb-run is installed (BENCH_WINDOW=0 leaves them
# out): level 55 in full screen on a 1024 x 768 virtual display, in real time
# (40 frames a second), shown through SDL's software renderer and through
# OpenGL (Mesa's software rasteriser where there is no graphics card). A
# frame's time is the CPU time the whole process (every thread) spent from
# one present to the next; instructions are not counted. name | render driver | harness arguments | first and last steady frame
window_scenarios=()
if [ "${BENCH_WINDOW:-1}" != 0 ] && command -v xvfb-run > /dev/null; then
  window_scenarios=(
    "level 55 window sw|software|--level 55 --bot --realtime --frames 1400|1000|1400"
    "level 55 window gl|opengl|--level 55 --bot --realtime --frames 1400|1000|1400"
  )
fi

# Prints "median p99 worst whole-run-worst" in ms for frames [from, to], of
# the time column (2: wall time from clear to present, 3: process CPU time).
stats() {  # csv from to [column]
  local all c=${4:-2}
  all=$(awk -F, -v se="$splash_end" -v c="$c" 'BEGIN { m = 0 } NR > 1 && $1 >= se && $c + 0 > m { m = $c + 0 } END { print m }' "$1")
  awk -F, -v from="$2" -v to="$3" -v c="$c" 'NR > 1 && $1 >= from && $1 <= to { print $c }' "$1" | sort -n |
    awk -v all="$all" '{ v[n++] = $1 }
      END { if (n == 0) { print "- - - -"; exit }
            printf "%.2f %.2f %.2f %.2f\n", v[int(n / 2)] / 1000, v[int(n * 0.99)] / 1000, v[n - 1] / 1000, all / 1000 }'
}

# Instructions per counted frame, or "-".
instructions() {  # build args range out
  local from=${3%:*} to=${3#*:}
  # shellcheck disable=SC2086
  MARINDEL_COUNT_FRAMES="$3" valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no \
    --callgrind-out-file="$4.cg" "$1/marindel-play" --home "$4.home" $2 ${BENCH_ARGS:-} --frames "$to" > /dev/null 2>&1 || true
  awk -v n=$((to - from + 1)) '/^(summary|totals):/ { print $2 / n; exit }' "$4.cg" 2> /dev/null > "$4" || true
  [ -s "$4" ] || echo - > "$4"
}

measure() {  # build tag
  local b=$1 tag=$2 i=0 col
  for s in "${scenarios[@]}"; do
    IFS='|' read -r name args from to range <<< "$s"
    i=$((i + 1))
    # shellcheck disable=SC2086
    /usr/bin/time -f %M -o "$tmp/$tag.$i.mem" "$b/marindel-play" --home "$tmp/$tag.h$i" $args ${BENCH_ARGS:-} --timing "$tmp/$tag.$i.csv" > /dev/null
    stats "$tmp/$tag.$i.csv" "$from" "$to" > "$tmp/$tag.$i.st"
  done
  for s in "${window_scenarios[@]}"; do
    IFS='|' read -r name driver args from to <<< "$s"
    i=$((i + 1))
    # shellcheck disable=SC2086
    env -u SDL_VIDEODRIVER SDL_RENDER_DRIVER="$driver" xvfb-run -a -s "-screen 0 1024x768x24" \
      /usr/bin/time -f %M -o "$tmp/$tag.$i.mem" "$b/marindel-play" --home "$tmp/$tag.h$i" $args ${BENCH_ARGS:-} \
      --timing "$tmp/$tag.$i.csv" > /dev/null
    # a harness without the CPU column: its wall time
    col=3
    [ "$(head -1 "$tmp/$tag.$i.csv" | awk -F, '{ print NF }')" -ge 3 ] || col=2
    stats "$tmp/$tag.$i.csv" "$from" "$to" $col > "$tmp/$tag.$i.st"
  done
  [ "$count" = 1 ] || return 0
  # instruction counts do not mind a busy machine: three at a time
  i=0
  for s in "${scenarios[@]}"; do
    IFS='|' read -r name args from to range <<< "$s"
    i=$((i + 1))
    instructions "$b" "$args" "$range" "$tmp/$tag.$i.ir" &
    [ $((i % 3)) = 0 ] && wait
  done
  wait
}

row() {  # tag i name
  local st ir mem
  read -r -a st < "$tmp/$1.$2.st"
  ir=$(cat "$tmp/$1.$2.ir" 2> /dev/null || echo -)
  mem=$(cat "$tmp/$1.$2.mem")
  local mi=- pp=-
  if [ "$ir" != - ]; then
    mi=$(awk -v v="$ir" 'BEGIN { printf "%.2f", v / 1e6 }')
    pp=$(awk -v v="$ir" 'BEGIN { printf "%.1f", v / (1024 * 768) }')
  fi
  printf "%-20s %8s %8s %8s %10s %10s %8s %8s\n" "$3" "${st[0]}" "${st[1]}" "${st[2]}" "${st[3]}" "$mi" "$pp" \
    "$(awk -v k="$mem" 'BEGIN { printf "%.0f", k / 1024 }')"
}

header() {
  printf "%-20s %8s %8s %8s %10s %10s %8s %8s\n" "$1" "median" "p99" "worst" "run worst" "M instr" "instr/px" "peak MB"
}

measure "$build" now
[ -n "${BENCH_BASE:-}" ] && measure "$BENCH_BASE" base
header "ms per frame"
i=0
for s in "${scenarios[@]}" "${window_scenarios[@]}"; do
  IFS='|' read -r name _ <<< "$s"
  i=$((i + 1))
  row now $i "$name"
  if [ -n "${BENCH_BASE:-}" ]; then
    row base $i "  base"
    paste -d' ' <(cat "$tmp/now.$i.st" <(cat "$tmp/now.$i.ir" 2> /dev/null || echo -) "$tmp/now.$i.mem" | tr '\n' ' ') \
      <(cat "$tmp/base.$i.st" <(cat "$tmp/base.$i.ir" 2> /dev/null || echo -) "$tmp/base.$i.mem" | tr '\n' ' ') |
      awk '{ n = NF / 2; s = sprintf("%-20s", "  ratio now/base");
             for (k = 1; k <= n; k++) {
               r = ($k + 0 > 0 && $(k + n) + 0 > 0) ? sprintf("%.2f", $k / $(k + n)) : "-";
               s = s sprintf(k >= 4 && k <= 5 ? " %10s" : " %8s", r); if (k == 5) s = s sprintf(" %8s", "") }
             print s }'
  fi
done
echo "(steady frames: loading 330-740, menu 800-1100, map 900-1300, levels 1000-2600 with the bot, picture level 1000-1600;"
echo " run worst: the slowest frame after the splash pages; instructions: callgrind over 20 frames)"
[ ${#window_scenarios[@]} = 0 ] || echo "(window rows: level 55 in real time on a virtual display, frames 1000-1400, CPU time of the whole process per frame)"
