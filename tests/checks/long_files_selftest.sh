#!/usr/bin/env bash
# The long-file check itself: files of 800 lines and longer files that give their reason pass;
# a longer file without one, with an empty one, or with it anywhere but in its first comment,
# fails.
set -euo pipefail
check="$(dirname "$0")/long_files.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A file of `head` lines followed by code up to `n` lines in all.
make_file() {
  local path=$1 n=$2 head=$3
  mkdir -p "$(dirname "$path")"
  { printf '%b' "$head"; for ((i = $(printf '%b' "$head" | wc -l); i < n; i++)); do echo "int x$i = $i;"; done; } >"$path"
}

make_tree() {
  rm -rf "$tmp/src" "$tmp/bench"
  mkdir -p "$tmp/src/core/data" "$tmp/bench"
  make_file "$tmp/src/core/data/Short.cpp" 800 '// Exactly at the limit.\n'
  make_file "$tmp/src/core/data/Long.h" 900 '#pragma once\n// A long table.\n//\n// Kept whole: one table read top to bottom.\n'
  make_file "$tmp/bench/long_bench.cpp" 850 '\n// Kept whole: the cases of one bench.\n#include <vector>\n'
}

make_tree
"$check" "$tmp" || { echo "files at the limit or with their reason failed the check"; exit 1; }

make_tree
make_file "$tmp/src/core/data/Long.cpp" 801 '// What it holds.\n'
if "$check" "$tmp" 2>/dev/null; then echo "a long file without a reason passed the check"; exit 1; fi

for empty in '// Kept whole:\n' '// Kept whole:   \n' '//Kept whole:\t\n' '// Kept whole:\n// the reason on the next line.\n'; do
  make_tree
  make_file "$tmp/src/core/data/Long.cpp" 900 "// What it holds.\n//\n$empty"
  if "$check" "$tmp" 2>/dev/null; then echo "an empty \"Kept whole:\" reason passed the check: $empty"; exit 1; fi
done

make_tree
make_file "$tmp/src/core/data/Long.cpp" 900 '// What it holds.\n#include <string>\n// Kept whole: too late.\n'
if "$check" "$tmp" 2>/dev/null; then echo "a reason after the first comment passed the check"; exit 1; fi

make_tree
make_file "$tmp/bench/long_bench.cpp" 900 '#include <vector>\n'
if "$check" "$tmp" 2>/dev/null; then echo "a long bench without a comment passed the check"; exit 1; fi
echo "long-file check behaves"
