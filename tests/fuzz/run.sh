#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS from the seed
# corpus kept here. Usage: run.sh SOURCE_DIR FUZZ_BUILD_DIR SECONDS [JOBS]
# Exits non-zero when a target finds a crash, a hang or a sanitizer report;
# the input is left in FUZZ_BUILD_DIR/findings/ (add it to seeds/ as a
# regression case once mended).
set -euo pipefail
src=$(cd "$1" && pwd)
build=$2
seconds=$3
jobs=${4:-4}
if ! command -v clang++ > /dev/null; then
  echo "fuzz: no clang++, skipped"
  exit 0
fi
mkdir -p "$build"
build=$(cd "$build" && pwd)
# one build at a time when the normal and the sanitizer test runs overlap
exec 9> "$build/.lock"
flock 9
CC=clang CXX=clang++ cmake -S "$src" -B "$build" -G Ninja -DMARINDEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$build/configure.log"
cmake --build "$build" -j "$jobs" > "$build/build.log" || { tail -30 "$build/build.log"; exit 1; }
mkdir -p "$build/findings"
status=0
for seeds in "$src"/tests/fuzz/seeds/*/; do
  name=$(basename "$seeds")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  log="$build/fuzz_$name.log"
  TIMEFORMAT='%3U %3S'
  if { time (cd "$build" && ./fuzz_"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/findings/$name-" "$corpus" "$seeds" > "$log" 2>&1); } 2> "$log.time"; then
    runs=$(grep -o 'Done [0-9]* runs' "$log" | tail -1 | grep -o '[0-9]*' || echo 0)
    cpu=$(awk '{ printf "%.1f", $1 + $2 }' "$log.time")
    printf 'fuzz %-12s %8s s CPU, %9s runs, no finding\n' "$name" "$cpu" "$runs"
  else
    echo "fuzz $name: FINDING (see $log)"
    grep -E 'ERROR|SUMMARY|runtime error|reader left' "$log" | head -5
    status=1
  fi
done
exit $status
