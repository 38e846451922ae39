#!/usr/bin/env bash
# Fails on a source file of src/ or bench/ longer than 800 lines whose first comment does not say
# why it stays whole: a line of that comment (the comment lines at the top, after `#pragma once`)
# must begin "Kept whole:" and give the reason after it, on that line. A longer file is split by
# what its parts do instead.
set -euo pipefail
root="$1"
limit="${2:-800}"
status=0
while IFS= read -r -d '' file; do
  lines=$(wc -l <"$file")
  [ "$lines" -gt "$limit" ] || continue
  if ! awk '
    NR == 1 && /^#pragma once/ { next }
    /^[[:space:]]*$/ && !seen { next }
    /^[[:space:]]*\/\// { seen = 1; if ($0 ~ /^[[:space:]]*\/\/[[:space:]]*Kept whole:[[:space:]]*[^[:space:]]/) found = 1; next }
    { exit }
    END { exit found ? 0 : 1 }' "$file"; then
    echo "${file#"$root"/}: $lines lines, over $limit, and its first comment gives no \"Kept whole:\" reason" >&2
    status=1
  fi
done < <(find "$root/src" "$root/bench" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
exit $status
