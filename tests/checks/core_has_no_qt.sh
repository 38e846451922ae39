#!/usr/bin/env bash
# The headless core must build without Qt: no Qt header may appear in src/core.
set -euo pipefail
root="$1"
if grep -rnE '#\s*include\s*[<"]Q[A-Za-z]' "$root/src/core"; then
  echo "src/core includes a Qt header" >&2
  exit 1
fi
