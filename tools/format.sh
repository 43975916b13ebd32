#!/usr/bin/env bash
# Formats every tracked C and C++ file by .clang-format, in place.
#   tools/format.sh           apply the format
#   tools/format.sh --check   change nothing; list each difference and fail
#                             if any file differs (CI runs this)
# CLANG_FORMAT names another clang-format than clang-format-14.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="${CLANG_FORMAT:-clang-format-14}"
mode=(-i)
if [ "${1:-}" = "--check" ]; then
  mode=(--dry-run --Werror)
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--check]" >&2
  exit 2
fi
git ls-files -z '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' \
  | xargs -0 -n 50 "$clang_format" --style=file "${mode[@]}"
