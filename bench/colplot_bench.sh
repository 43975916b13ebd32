#!/usr/bin/env bash
# Benchmark, not a test: colplot on the table of 2000 series files of 250
# values, timed against colmerge making that very table in the same run; and
# colplot's peak memory on that table and on one of 20 files of the same
# rows, to show that it follows the length of a row, not of the table.
#
#   bench/colplot_bench.sh [BUILD_DIR] [ROUNDS]
#
# BUILD_DIR holds colmerge/colmerge and colplot/colplot (default: the first
# of build/release, build/demo, build/test that has both); ROUNDS
# (default 3) is how often each program runs. Peak memory needs /usr/bin/time.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-}
rounds=${2:-3}
if [ -z "$build" ]; then
  for candidate in build/release build/demo build/test; do
    if [ -x "$root/$candidate/colmerge/colmerge" ] && [ -x "$root/$candidate/colplot/colplot" ]; then
      build=$root/$candidate
      break
    fi
  done
fi
[ -n "$build" ] && [ -d "$build" ] && build=$(cd "$build" && pwd)
colmerge=${build:-}/colmerge/colmerge
colplot=${build:-}/colplot/colplot
if [ ! -x "$colmerge" ] || [ ! -x "$colplot" ]; then
  echo "colplot_bench: build colmerge and colplot first (cmake --build --preset test --target colmerge colplot)" >&2
  exit 2
fi
timer=/usr/bin/time
[ -x "$timer" ] || timer=

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/big" "$work/small"

# Eight different series of 250 points, each line "X<tab>Y", copied round
# to make 2000 files (and 20 for the small table).
for variant in 0 1 2 3 4 5 6 7; do
  lines=""
  for ((i = 0; i < 250; i++)); do
    y=$(((i * 37 + variant * 1301) % 9973))
    lines+="$i.5"$'\t'"$((y / 100)).$((y % 100 / 10))$((y % 10))"$'\n'
  done
  echo -n "$lines" >"$work/variant$variant"
done
for ((n = 1; n <= 2000; n++)); do
  name=bench$(printf '%04d' "$n").DAT
  cp "$work/variant$((n % 8))" "$work/big/$name"
  if ((n <= 20)); then cp "$work/variant$((n % 8))" "$work/small/$name"; fi
done

# Runs a command in a folder; prints "seconds peak-kilobytes" (peak "-"
# without /usr/bin/time).
measure() {
  local folder=$1 input=$2
  shift 2
  if [ -n "$timer" ]; then
    (cd "$folder" && "$timer" -f '%e %M' -o "$work/measured" "$@" <"$input" >/dev/null 2>&1) ||
      { echo "colplot_bench: $* failed" >&2; exit 1; }
    cat "$work/measured"
  else
    local start=${EPOCHREALTIME/./} micros
    (cd "$folder" && "$@" <"$input" >/dev/null 2>&1) || { echo "colplot_bench: $* failed" >&2; exit 1; }
    micros=$((${EPOCHREALTIME/./} - start))
    echo "$((micros / 1000000)).$(printf '%02d' $((micros % 1000000 / 10000))) -"
  fi
}

echo 0 >"$work/reply"
echo "colplot benchmark: $build, $rounds rounds"
measure "$work/small" "$work/reply" "$colmerge" bench0001.DAT 20 >/dev/null
for ((round = 1; round <= rounds; round++)); do
  read -r merge_s merge_kb < <(measure "$work/big" "$work/reply" "$colmerge" bench0001.DAT 2000)
  read -r plot_s plot_kb < <(measure "$work/big" /dev/null "$colplot" All_bench.txt)
  read -r small_s small_kb < <(measure "$work/small" /dev/null "$colplot" All_bench.txt)
  echo "round $round: colmerge 2000 x 250 -> table ${merge_s} s (peak ${merge_kb} KB);" \
    "colplot table -> chart ${plot_s} s (peak ${plot_kb} KB);" \
    "colplot on 20 files ${small_s} s (peak ${small_kb} KB)"
done
echo "table $(stat -c %s "$work/big/All_bench.txt") bytes, chart $(stat -c %s "$work/big/All_bench.svg") bytes;" \
  "20-file table $(stat -c %s "$work/small/All_bench.txt") bytes"
