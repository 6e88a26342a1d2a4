#!/usr/bin/env bash
# Lists every include that points up the layer order of tools/layer_order.txt, and every include
# that climbs out of its folder with "../". An include listed in tools/layer_exceptions.txt (the
# ones still being taken apart) is reported but allowed; any other fails, and so does an exception
# that no longer occurs, so that the list only shrinks.
# With --quiet the listed exceptions are only counted.
set -euo pipefail
quiet=0
[ "${1:-}" = --quiet ] && quiet=1
cd "$(dirname "$0")/.."
order=tools/layer_order.txt
exceptions=tools/layer_exceptions.txt

declare -A rank
level=0
while read -r line; do
  line=${line%%#*}
  [ -n "${line// /}" ] || continue
  for folder in $line; do rank[$folder]=$level; done
  level=$((level + 1))
done < "$order"

found=$(mktemp)
trap 'rm -f "$found"' EXIT
for folder in "${!rank[@]}"; do
  [ -d "$folder" ] || continue
  own=${rank[$folder]}
  while IFS=: read -r file _ included; do
    [ "$file" = game/main.cpp ] && continue
    target=${included#*\"}
    target=${target%%\"*}
    case $target in
      ../* | */../*) echo "$file $target" ;;
      */*)
        top=${target%%/*}
        if [ -n "${rank[$top]+x}" ] && [ "${rank[$top]}" -gt "$own" ]; then echo "$file $target"; fi
        ;;
    esac
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$folder" --include='*.h' --include='*.cpp' --include='*.c' || true)
done | sort -u > "$found"

allowed=$(grep -vE '^[[:space:]]*(#|$)' "$exceptions" 2>/dev/null | sort -u || true)
status=0
while read -r entry; do
  [ -n "$entry" ] || continue
  if grep -qxF "$entry" <<< "$allowed"; then
    [ $quiet = 1 ] || echo "listed exception: $entry"
  else
    echo "include against the layer order: $entry"
    status=1
  fi
done < "$found"
while read -r entry; do
  [ -n "$entry" ] || continue
  if ! grep -qxF "$entry" "$found"; then
    echo "exception no longer occurs, remove it from $exceptions: $entry"
    status=1
  fi
done <<< "$allowed"
echo "$(wc -l < "$found") includes against the layer order ($(grep -c . <<< "$allowed" || true) listed as exceptions)"
exit $status
