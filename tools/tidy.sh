#!/usr/bin/env bash
# clang-tidy over the project's C++ sources, with .clang-tidy at the root
# (tests/ narrows it in its own; fuzz/ and bench/ let their entry points'
# names pass in theirs). Fails on any finding. GoogleTest's headers are read
# as the project's own, so that the findings in a test's body, a function
# its TEST macro names, are not dropped as a system header's.
# Product code and the tests are read from the test preset's compile
# database, the fuzz targets from the fuzz preset's, the benchmarks from the
# bench preset's; a preset not yet configured is configured (nothing is
# built). Each run's full output goes to build/tidy/<preset>.log.
# CLANG_TIDY_JOBS sets the number of parallel runs (2). An argument, a
# regular expression, reads only the files whose path matches it, e.g.
# `tools/tidy.sh colplot/src/` while working on colplot.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${CLANG_TIDY_JOBS:-2}"
only="${1:-}"
mkdir -p build/tidy

failed=0
# tidy PRESET FOLDER...: every file of the preset's database under FOLDERs.
tidy() {
  local preset="$1"
  shift
  if [ ! -f "build/$preset/compile_commands.json" ]; then
    cmake --preset "$preset" >"build/tidy/$preset-configure.log" 2>&1 || {
      cat "build/tidy/$preset-configure.log" >&2
      exit 1
    }
  fi
  local folders
  folders="$(IFS='|'; echo "$*")"
  local log="build/tidy/$preset.log"
  local status=0
  local files="^$root/($folders)/"
  if [ -n "$only" ]; then
    # run-clang-tidy takes each expression as one more choice; the file list
    # is narrowed here instead.
    files="$(python3 - "build/$preset/compile_commands.json" "$files" "$only" <<'PY'
import json, re, sys
database, within, only = sys.argv[1:]
names = sorted({e["file"] for e in json.load(open(database))
                if re.search(within, e["file"]) and re.search(only, e["file"])})
print("^(" + "|".join(re.escape(n) for n in names) + ")$" if names else "^$")
PY
)"
    [ "$files" = '^$' ] && return 0
  fi
  run-clang-tidy-14 -j "$jobs" -quiet -extra-arg=--no-system-header-prefix=gtest/ -p "build/$preset" "$files" \
    >"$log" 2>&1 || status=$?
  # run-clang-tidy-14 always asks for colours; the log keeps plain text.
  sed -i 's/\x1b\[[0-9;]*m//g' "$log"
  # Findings, as file:line:column: what [check]; the rest of the log is the
  # commands run and clang-tidy's counts.
  if grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$log" | sort -u | grep .; then
    failed=1
  elif [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    failed=1
  fi
  echo "clang-tidy, $preset preset ($*): $(grep -c '^clang-tidy' "$log" || true) files read, status $status"
}

tidy test textio cli fitrules colmerge wsspick colplot tests
tidy fuzz fuzz
tidy bench bench
if [ "$failed" -ne 0 ]; then
  echo "clang-tidy found the above; the logs are in build/tidy/" >&2
  exit 1
fi
