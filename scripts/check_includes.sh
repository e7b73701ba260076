#!/usr/bin/env bash
# Lists the includes from one source folder into another and fails on any that the layering does
# not allow. Usage: check_includes.sh SOURCE_DIR folder:below1,below2 ... (a folder with no list
# may include nothing of the others). CMake passes the same lists it links the folders with.
set -uo pipefail
root="$1"; shift

declare -A allowed
folders=()
for rule in "$@"; do
  folder="${rule%%:*}"
  folders+=("$folder")
  allowed[$folder]=",${rule#*:},"
done

status=0
declare -A counts
for folder in "${folders[@]}"; do
  while IFS= read -r line; do
    file="${line%%:*}"
    target="$(sed -E 's/^[^"]*#include "([^"]*)".*/\1/' <<<"${line#*:}")"
    case "$target" in
      ../*|*/../*)
        echo "not allowed: $file includes $target (an include leaves its folder by a relative path)"
        status=1; continue ;;
    esac
    other="${target%%/*}"
    [ "$other" = "$target" ] && continue   # same folder, by plain name
    [ "$other" = "$folder" ] && continue
    [ -d "$root/$other" ] || continue      # not one of ours
    counts["$folder -> $other"]=$(( ${counts["$folder -> $other"]:-0} + 1 ))
    if [[ "${allowed[$folder]}" != *",$other,"* ]]; then
      echo "not allowed: $file includes $target ($folder may use: ${allowed[$folder]//,/ })"
      status=1
    fi
  done < <(cd "$root" && grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$folder" --include='*.cpp' --include='*.h' || true)
done

echo "Includes between folders (count):"
for key in "${!counts[@]}"; do echo "  $key: ${counts[$key]}"; done | sort
exit $status
