#!/usr/bin/env bash
# Fails when a file of src/core includes a header of an area on its own floor or above it
# (see core_floors.txt), or lives in an area the list does not name.
set -euo pipefail
root="$1"
floors="${2:-$(dirname "$0")/core_floors.txt}"
declare -A floor
n=0
while read -r line; do
  case "$line" in ''|'#'*) continue ;; esac
  for area in $line; do floor[$area]=$n; done
  n=$((n + 1))
done < "$floors"

status=0
cd "$root/src/core"
for dir in */; do
  area=${dir%/}
  if [ -z "${floor[$area]+x}" ]; then
    echo "src/core/$area is on no floor of $floors" >&2
    status=1
    continue
  fi
done
while IFS=: read -r file lineno text; do
  area=${file%%/*}
  [ -n "${floor[$area]+x}" ] || continue
  inc=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z]+)\/.*/\1/' <<<"$text")
  [ "$inc" = "$area" ] && continue
  [ -n "${floor[$inc]+x}" ] || continue
  if [ "${floor[$inc]}" -ge "${floor[$area]}" ]; then
    echo "src/core/$file:$lineno: $area includes $inc, which is not below it" >&2
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' --include='*.h' --include='*.cpp' . | sed 's|^\./||')
exit $status
