#!/usr/bin/env bash
# A merge's conflict markers must never be committed: they break the build only where they land
# in code, and in documents nobody notices them.
set -euo pipefail
root="$1"
cd "$root"
files=$(git ls-files 2>/dev/null || find . -type f -not -path './build*' -not -path './.git/*')
if [ -z "$files" ]; then exit 0; fi
if echo "$files" | tr '\n' '\0' | xargs -0 grep -nE '^(<<<<<<< |>>>>>>> )' --; then
  echo "conflict markers found" >&2
  exit 1
fi
