#!/usr/bin/env bash
# The performance goals, each measured as a ratio in one run (not a test).
# Run it on a quiet machine:
#
#   bench/goals.sh [BASELINE_FOLDER]
#
# BASELINE_FOLDER holds the colmerge and wsspick of an earlier build; each
# program row then shows the baseline's figure beside this tree's, measured
# in the same runs, interleaved.
#
#   1. BM_scan_real against BM_from_chars_canonical (bench preset's
#      scan_bench, CPU time, median of 9 repetitions): at most 1.3.
#   2. wsspick on a report of 2,000,000 lines and 100 fits against
#      `dd bs=8192` copying it (wall time, median of 5 interleaved runs): at
#      most 1.5; and wsspick's user time per line: at most 30 ns.
#   3. colmerge on 2000 series files of 250 lines: its user time against
#      the baseline colmerge's on the same files (median of 5 interleaved
#      runs): at most 0.6. Without a baseline this row gives the time alone.
#   4. Peak resident memory of each program, at the small and the large
#      size: under 4608 KB (4.5 MB) at every size.
#
# Programs: the release preset's colmerge and wsspick (built here). Work
# files go to build/goals, on the project's disk as the other bench scripts'
# work files are; they are made afresh at every run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
baseline=""
if [ $# -ge 1 ]; then baseline=$(cd "$1" && pwd); fi
runs=5

cmake --preset release >/dev/null
cmake --build --preset release --target colmerge wsspick >/dev/null
cmake --preset bench >/dev/null
cmake --build build/bench --target scan_bench >/dev/null
colmerge=$root/build/release/colmerge/colmerge
wsspick=$root/build/release/wsspick/wsspick

work=$root/build/goals
mkdir -p "$work"
# Stand-ins that exit at once: tools/ for the editor alone (wsspick's cp and
# rm are its own work), quiet/ for colmerge's cp and ls too (its user time is
# then its own).
mkdir -p "$work/tools" "$work/quiet"
printf '#!/bin/sh\nexit 0\n' >"$work/tools/bbedit"
for stand_in in bbedit cp ls; do printf '#!/bin/sh\nexit 0\n' >"$work/quiet/$stand_in"; done
chmod +x "$work/tools/"* "$work/quiet/"*

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
ratio() { local x100=$(($1 * 100 / $2)); printf '%d.%02d' $((x100 / 100)) $((x100 % 100)); }
# "wall user" of a command, in milliseconds, children included.
timed() {
  local TIMEFORMAT='%3R %3U' wall user
  read -r wall user < <({ time "$@" >/dev/null 2>&1; } 2>&1)
  echo "$((10#${wall/./})) $((10#${user/./}))"
}
# Peak resident memory of a command, in KB, from the rusage of the child.
"${CXX:-c++}" -O2 -std=c++20 -o "$work/peak_rss" "$root/bench/wsspick_peak_rss.cpp"
peak_kb() { "$work/peak_rss" "$@" 2>&1 >/dev/null | sed -n 's/^Maximum resident set size (kbytes): //p'; }

# --- 1. The real-field scan.
scan=$("$root/build/bench/bench/scan_bench" --benchmark_filter='^BM_(scan_real|from_chars_canonical)$' \
  --benchmark_repetitions=9 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null)
cpu_ns() { echo "$scan" | grep "^\"$1_median\"" | cut -d, -f4 | cut -d. -f1; }
scan_real=$(cpu_ns BM_scan_real)
from_chars=$(cpu_ns BM_from_chars_canonical)

# --- 2. wsspick against dd.
"${CXX:-c++}" -O2 -std=c++20 -o "$work/report_gen" "$root/bench/wsspick_report_gen.cpp"
lines=2000000
(cd "$work" && ./report_gen "$lines" 100 >large.OUT && ./report_gen 10000 100 >small.OUT)
pick() { (cd "$work" && rm -f temp.OUT BEST.OUT wsspickP.OUT && echo | PATH="$work/tools:$PATH" "$1" large 5); }
copy() { dd if="$work/large.OUT" of="$work/copy" bs=8192 status=none; }
copy  # the page cache holds the report from here on
pick_wall=() pick_user=() copy_wall=() base_pick_wall=() base_pick_user=()
for ((r = 1; r <= runs; r++)); do
  read -r wall user < <(timed pick "$wsspick")
  pick_wall+=("$wall") pick_user+=("$user")
  read -r wall user < <(timed copy)
  copy_wall+=("$wall")
  if [ -n "$baseline" ]; then
    read -r wall user < <(timed pick "$baseline/wsspick")
    base_pick_wall+=("$wall") base_pick_user+=("$user")
  fi
done
pw=$(median "${pick_wall[@]}") pu=$(median "${pick_user[@]}") cw=$(median "${copy_wall[@]}")

# --- 3. colmerge against the baseline.
series() {  # folder, number of files: ten variants of 250 lines dealt out in turn
  mkdir -p "$1"
  local v i n text y name
  for v in 0 1 2 3 4 5 6 7 8 9; do
    text=""
    for ((i = 1; i <= 250; i++)); do
      y=$(( (i * 7919 + v * 104729) % 100000 ))
      text+="$i.5	$((y / 1000)).$((y % 1000))"$'\n'
    done
    printf '%s' "$text" >"$1/variant$v"
  done
  for ((n = 1; n <= $2; n++)); do
    printf -v name 'bench%04d.DAT' "$n"
    cp "$1/variant$((n % 10))" "$1/$name"
  done
  rm -f "$1"/variant*
  printf 'bench0001.DAT\n%d\n0\n' "$2" >"$1/replies"
}
series "$work/full" 2000
series "$work/tenth" 200
merge() { (cd "$work/$2" && PATH="$work/quiet:$PATH" "$1" <replies); }
cm_user=() base_user=()
for ((r = 1; r <= runs; r++)); do
  read -r _ user < <(timed merge "$colmerge" full)
  cm_user+=("$user")
  if [ -n "$baseline" ]; then
    read -r _ user < <(timed merge "$baseline/colmerge" full)
    base_user+=("$user")
  fi
done
cu=$(median "${cm_user[@]}")

# --- 4. Peak memory, each program alone (the shell commands are stand-ins).
peak_cm_small=$(cd "$work/tenth" && PATH="$work/quiet:$PATH" peak_kb "$colmerge" <replies)
peak_cm_large=$(cd "$work/full" && PATH="$work/quiet:$PATH" peak_kb "$colmerge" <replies)
peak_ws_small=$(cd "$work" && echo | PATH="$work/quiet:$PATH" peak_kb "$wsspick" small 5)
peak_ws_large=$(cd "$work" && echo | PATH="$work/quiet:$PATH" peak_kb "$wsspick" large 5)

# --- The table: this tree's figure, and the baseline's where one was given.
row() {  # goal, this tree, baseline, target
  printf '%-40s %-24s %-24s %s\n' "$@"
}
row goal "this tree" baseline target
row "BM_scan_real / BM_from_chars_canonical" "$(ratio "$scan_real" "$from_chars") ($scan_real / $from_chars ns)" "" "at most 1.30"
per_line() { echo "$(($1 * 1000000 / lines)) ns"; }
if [ -n "$baseline" ]; then
  bpw=$(median "${base_pick_wall[@]}") bpu=$(median "${base_pick_user[@]}") bu=$(median "${base_user[@]}")
  row "wsspick / dd, $lines lines (wall)" "$(ratio "$pw" "$cw") ($pw / $cw ms)" "$(ratio "$bpw" "$cw") ($bpw ms)" "at most 1.50"
  row "wsspick user time a line" "$(per_line "$pu")" "$(per_line "$bpu")" "at most 30 ns"
  row "colmerge user time, 2000 x 250" "$(ratio "$cu" "$bu") of the baseline ($cu ms)" "$bu ms" "at most 0.60 of it"
else
  row "wsspick / dd, $lines lines (wall)" "$(ratio "$pw" "$cw") ($pw / $cw ms)" "" "at most 1.50"
  row "wsspick user time a line" "$(per_line "$pu")" "" "at most 30 ns"
  row "colmerge user time, 2000 x 250" "$cu ms" "" "at most 0.60 of the baseline's"
fi
row "colmerge peak, 200 / 2000 files" "$peak_cm_small / $peak_cm_large KB" "" "under 4608 KB"
row "wsspick peak, 10,000 / $lines lines" "$peak_ws_small / $peak_ws_large KB" "" "under 4608 KB"
