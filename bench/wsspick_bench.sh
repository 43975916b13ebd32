#!/usr/bin/env bash
# Benchmark of wsspick (not a test). Generates two reports with a fixed seed,
# 2,000,000 and 10,000 lines of 20 to 80 characters, each holding 100 fits
# whose WSS values come in shuffled order, then for each report:
#   - wall time of wsspick, median of 5 runs of the Release build, as a ratio
#     to `dd if=report of=copy bs=8192` (a user-space copy in the blocks
#     wsspick reads) and to an awk line doing wsspick's core (each line cut
#     to 80 characters into a file, the lowest "Final WSS" value found),
#     timed in the same runs, interleaved;
#   - peak resident memory of one run (/usr/bin/time -v, else the rusage of
#     the finished child; both take in the shell commands wsspick starts),
#     and of wsspick alone (its VmHWM once the report is scanned).
# Targets: at most 1.5 times the copy, faster than the awk line; under 4.5 MB
# peak, the same for both sizes.
#
#   bench/wsspick_bench.sh            (work files in build/bench-wsspick)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
work=${WSSPICK_BENCH_DIR:-$root/build/bench-wsspick}
runs=5

cmake --preset release >/dev/null
cmake --build --preset release --target wsspick >/dev/null
program=$root/build/release/wsspick/wsspick

mkdir -p "$work/tools"
cd "$work"
"${CXX:-c++}" -O2 -std=c++20 -o report_gen "$root/bench/wsspick_report_gen.cpp"
cat > tools/bbedit <<'STUB'
#!/bin/sh
exit 0
STUB
chmod +x tools/bbedit
if [ -x /usr/bin/time ]; then
  peak_tool=(/usr/bin/time -v)
else
  "${CXX:-c++}" -O2 -std=c++20 -o peak_rss "$root/bench/wsspick_peak_rss.cpp"
  peak_tool=("$work/peak_rss")
fi

now_ns() { date +%s%N; }

# wsspick's own peak (VmHWM, in KB), read once it has scanned the whole
# report and before it has its closing reply: the peak of the run, above,
# also holds the shell commands it starts.
own_peak() {
  rm -f temp.OUT BEST.OUT wsspickP.OUT answer console
  mkfifo answer
  PATH="$work/tools:$PATH" "$program" "$1" 5 < answer > console &
  local pid=$!
  exec 3> answer
  # The band line reaches the file before the shell commands start; the
  # closing prompt may stay in the stream buffer while the reply is awaited.
  until grep -q "WSS within" console 2>/dev/null; do sleep 0.05; done
  sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status"
  echo >&3
  exec 3>&-
  wait "$pid"
  rm -f answer console
}
median() { sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
# The same work as wsspick's scan, as a one-line script of the system's awk.
peer() {
  awk '{ print substr($0, 1, 80) > "peer.OUT" } /Final WSS/ { w = substr($0, 14, 14) + 0; if (!n || w < b) b = w; n++ } END { print n, b }' "$1"
}

printf '%-10s %9s %11s %8s %9s %13s %6s %6s %14s %14s\n' report lines bytes "dd (ms)" "awk (ms)" "wsspick (ms)" "/dd" "/awk" \
  "peak RSS (KB)" "own peak (KB)"
ratio() { local x100=$(( $1 * 100 / $2 )); printf '%d.%02d' $(( x100 / 100 )) $(( x100 % 100 )); }
peaks=()
owns=()
for size in large:2000000 small:10000; do
  name=${size%%:*}
  lines=${size#*:}
  report=${name}_report.OUT
  ./report_gen "$lines" 100 > "$report"
  dd if="$report" of=copy bs=8192 status=none  # warm the page cache
  copy_times=()
  peer_times=()
  pick_times=()
  for _ in $(seq "$runs"); do
    rm -f copy
    t0=$(now_ns); dd if="$report" of=copy bs=8192 status=none; t1=$(now_ns)
    copy_times+=($(( t1 - t0 )))
    rm -f peer.OUT
    t0=$(now_ns); peer "$report" >/dev/null; t1=$(now_ns)
    peer_times+=($(( t1 - t0 )))
    rm -f temp.OUT BEST.OUT wsspickP.OUT
    t0=$(now_ns); echo | PATH="$work/tools:$PATH" "$program" "${name}_report" 5 >/dev/null; t1=$(now_ns)
    pick_times+=($(( t1 - t0 )))
  done
  copy_ms=$(printf '%s\n' "${copy_times[@]}" | median)
  peer_ms=$(printf '%s\n' "${peer_times[@]}" | median)
  pick_ms=$(printf '%s\n' "${pick_times[@]}" | median)

  rm -f temp.OUT BEST.OUT wsspickP.OUT
  peak=$(echo | PATH="$work/tools:$PATH" "${peak_tool[@]}" "$program" "${name}_report" 5 2>&1 >/dev/null |
         sed -n 's/.*Maximum resident set size (kbytes): *//p')
  own=$(own_peak "${name}_report")
  peaks+=("$peak")
  owns+=("$own")
  printf '%-10s %9d %11d %8d %9d %13d %6s %6s %14s %14s\n' "$name" "$lines" "$(stat -c %s "$report")" \
    $(( copy_ms / 1000000 )) $(( peer_ms / 1000000 )) $(( pick_ms / 1000000 )) "$(ratio "$pick_ms" "$copy_ms")" \
    "$(ratio "$pick_ms" "$peer_ms")" "$peak" "$own"
done
rm -f copy peer.OUT

echo "targets: at most 1.50 times dd and under 1.00 times awk; peak under 4608 KB and equal for both sizes (run: ${peaks[0]} vs ${peaks[1]} KB; wsspick alone: ${owns[0]} vs ${owns[1]} KB)"
