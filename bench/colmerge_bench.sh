#!/usr/bin/env bash
# colmerge on a large series: 2000 files of 250 lines.
#
# Reports colmerge's wall time (the median of 5 runs, every reply read from a
# file, console output to /dev/null) as a ratio to `cat` of the same files
# into /dev/null and to an awk merge (one row per file of its formatted Y
# values with the X and Y of its largest Y), timed in the same run (with the
# CPU times beside, which a busy machine does not inflate); and its peak
# resident memory, for the whole series and for a tenth of it, to show that
# memory does not grow with the number of files. Targets: at most 1.3 times
# cat, under 4.5 MB.
#
# The peak of a run is the largest of colmerge and the shell commands it
# starts (sh, cp, ls), as wait4 reports it; colmerge's own peak is measured
# as well, with stand-ins for cp and ls that exit at once.
#
# Usage: bench/colmerge_bench.sh [path/to/colmerge]
# Without an argument it builds the Release preset's colmerge (build/release).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ge 1 ]; then
  program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
else
  cmake --preset release >/dev/null
  cmake --build --preset release --target colmerge -j 2 >/dev/null
  program=$root/build/release/colmerge/colmerge
fi
[ -x "$program" ] || { echo "colmerge_bench: no program at $program" >&2; exit 1; }

files=2000
lines=250
runs=5

work=$(mktemp -d "${TMPDIR:-/tmp}/colmerge-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# --- The series: ten variants of a 250-line file, "x<TAB>y", dealt out in
# turn. Written with shell builtins only.
variants=()
for v in 0 1 2 3 4 5 6 7 8 9; do
  text=""
  for ((i = 1; i <= lines; i++)); do
    y=$(( (i * 7919 + v * 104729) % 100000 ))
    text+="$i.5	$((y / 1000)).$((y % 1000))"$'\n'
  done
  variants+=("$text")
done
make_series() {  # folder, number of files
  mkdir -p "$1"
  for ((n = 1; n <= $2; n++)); do
    printf -v name 'bench%04d.DAT' "$n"
    printf '%s' "${variants[$((n % 10))]}" >"$1/$name"
  done
  printf 'bench0001.DAT\n%d\n0\n' "$2" >"$1/replies"
}
make_series "$work/full" "$files"
make_series "$work/tenth" $((files / 10))

# Stand-ins for the shell commands, for colmerge's own peak.
mkdir -p "$work/quiet"
printf '#!/bin/sh\nexit 0\n' >"$work/quiet/cp"
printf '#!/bin/sh\nexit 0\n' >"$work/quiet/ls"
chmod +x "$work/quiet/cp" "$work/quiet/ls"

run_colmerge() {  # folder
  (cd "$1" && env -u VISUAL -u EDITOR -u DISPLAY -u WAYLAND_DISPLAY "$program" <replies >/dev/null)
}
run_cat() { cat "$work"/full/bench*.DAT >/dev/null; }
run_awk() {
  (cd "$work/full" && awk -F '[\t, ]+' '
    FNR == 1 { if (NR > 1) print row, xmax, ymax; row = substr(FILENAME, 1, 9); xmax = $1; ymax = $2 }
    { row = row "\t" sprintf("%14.4g", $2); if ($2 + 0 > ymax + 0) { xmax = $1; ymax = $2 } }
    END { print row, xmax, ymax }' bench*.DAT >All_awk.txt)
}

# Times a command: "wall cpu" in milliseconds, cpu being user + system time
# of the command and its children (the shell commands colmerge starts).
timed() {
  local TIMEFORMAT='%3R %3U %3S' wall user sys
  read -r wall user sys < <({ time "$@" >/dev/null; } 2>&1)
  echo "$((10#${wall/./})) $((10#${user/./} + 10#${sys/./}))"
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

# --- Time: colmerge and cat, alternating, on the same files. On a busy
# machine the wall times wait for the processor; the CPU times do not.
colmerge_wall=() colmerge_cpu=() cat_wall=() cat_cpu=() awk_wall=() awk_cpu=()
for ((r = 1; r <= runs; r++)); do
  read -r wall cpu < <(timed run_colmerge "$work/full")
  colmerge_wall+=("$wall") colmerge_cpu+=("$cpu")
  read -r wall cpu < <(timed run_cat)
  cat_wall+=("$wall") cat_cpu+=("$cpu")
  read -r wall cpu < <(timed run_awk)
  awk_wall+=("$wall") awk_cpu+=("$cpu")
done

# --- Peak resident memory, in kB.
if [ -x /usr/bin/time ]; then
  peak_kb() {  # folder, extra PATH entry (may be empty)
    local path=$PATH
    [ -n "$2" ] && path=$2:$PATH
    (cd "$1" && PATH=$path /usr/bin/time -v "$program" <replies >/dev/null 2>"$work/time.txt") 2>/dev/null
    sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$work/time.txt"
  }
else
  # getrusage through a tiny wrapper: the child's ru_maxrss from wait4.
  cat >"$work/maxrss.cpp" <<'EOF'
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
int main(int, char** argv) {
  pid_t pid = fork();
  if (pid == 0) { execv(argv[1], argv + 1); _exit(127); }
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  std::fprintf(stderr, "%ld\n", usage.ru_maxrss);
  return 0;
}
EOF
  "${CXX:-c++}" -O2 -o "$work/maxrss" "$work/maxrss.cpp"
  peak_kb() {
    local path=$PATH
    [ -n "$2" ] && path=$2:$PATH
    (cd "$1" && PATH=$path "$work/maxrss" "$program" <replies >/dev/null 2>"$work/time.txt")
    tail -n 1 "$work/time.txt"
  }
fi
full_kb=$(peak_kb "$work/full" "")
tenth_kb=$(peak_kb "$work/tenth" "")
own_full_kb=$(peak_kb "$work/full" "$work/quiet")
own_tenth_kb=$(peak_kb "$work/tenth" "$work/quiet")

ratio() { local x100=$(($1 * 100 / $2)); printf '%d.%02d' $((x100 / 100)) $((x100 % 100)); }
cm_wall=$(median "${colmerge_wall[@]}") cm_cpu=$(median "${colmerge_cpu[@]}")
ct_wall=$(median "${cat_wall[@]}") ct_cpu=$(median "${cat_cpu[@]}")
aw_wall=$(median "${awk_wall[@]}") aw_cpu=$(median "${awk_cpu[@]}")

echo "colmerge benchmark: $files files of $lines lines, median of $runs runs"
echo "  program:        $program"
echo "  colmerge wall:  $cm_wall ms   (runs: ${colmerge_wall[*]} ms)"
echo "  cat wall:       $ct_wall ms   (runs: ${cat_wall[*]} ms)"
echo "  awk merge wall: $aw_wall ms   (runs: ${awk_wall[*]} ms)"
echo "  ratio to cat:   $(ratio "$cm_wall" "$ct_wall") wall   (target: at most 1.3)"
echo "                  $(ratio "$cm_cpu" "$ct_cpu") CPU ($cm_cpu ms against $ct_cpu ms, user + system)"
echo "  ratio to awk:   $(ratio "$cm_wall" "$aw_wall") wall, $(ratio "$cm_cpu" "$aw_cpu") CPU ($aw_cpu ms, user + system)"
echo "  peak memory, run with cp and ls: $full_kb kB for $files files, $tenth_kb kB for $((files / 10))"
echo "  peak memory, colmerge alone:     $own_full_kb kB for $files files, $own_tenth_kb kB for $((files / 10))   (target: under 4608 kB, flat)"
