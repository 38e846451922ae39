#!/usr/bin/env bash
# The floor check itself: a tree whose includes run down passes, one upward include, one
# include within a shared floor and one area on no floor each fail it. A sub-folder of an area
# (engine/plays/) is of its area: its files are held to the area's floor, and its headers
# count as the area's.
set -euo pipefail
check="$(dirname "$0")/core_floors.sh"
floors="$(dirname "$0")/core_floors.txt"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

make_tree() {
  rm -rf "$tmp/src"
  mkdir -p "$tmp/src/core/data" "$tmp/src/core/engine" "$tmp/src/core/narration" "$tmp/src/core/rosters"
  printf '#include "data/A.h"\n' > "$tmp/src/core/engine/B.cpp"
  printf '#include <string>\n' > "$tmp/src/core/data/A.h"
}

make_tree
"$check" "$tmp" "$floors" || { echo "a tree whose includes run down failed the check"; exit 1; }

make_tree
printf '#include "engine/B.h"\n' >> "$tmp/src/core/data/A.h"
if "$check" "$tmp" "$floors" 2>/dev/null; then echo "an upward include passed the check"; exit 1; fi

make_tree
printf '  #  include "rosters/R.h"\n' > "$tmp/src/core/narration/N.cpp"
if "$check" "$tmp" "$floors" 2>/dev/null; then echo "an include within one floor passed the check"; exit 1; fi

make_tree
mkdir -p "$tmp/src/core/engine/plays"
printf '#include "data/A.h"\n#include "engine/B.h"\n' > "$tmp/src/core/engine/plays/P.cpp"
printf '#include "engine/plays/P.h"\n' >> "$tmp/src/core/engine/B.cpp"
"$check" "$tmp" "$floors" || { echo "a sub-folder whose includes run down failed the check"; exit 1; }

make_tree
mkdir -p "$tmp/src/core/data/zip"
printf '#include "engine/B.h"\n' > "$tmp/src/core/data/zip/Z.cpp"
if "$check" "$tmp" "$floors" 2>/dev/null; then echo "an upward include from a sub-folder passed the check"; exit 1; fi

make_tree
printf '#include "engine/plays/P.h"\n' >> "$tmp/src/core/data/A.h"
if "$check" "$tmp" "$floors" 2>/dev/null; then echo "an upward include of a sub-folder's header passed the check"; exit 1; fi

make_tree
mkdir -p "$tmp/src/core/misc"
if "$check" "$tmp" "$floors" 2>/dev/null; then echo "an area on no floor passed the check"; exit 1; fi
echo "floor check behaves"
