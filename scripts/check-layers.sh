#!/usr/bin/env bash
# Checks that the code's layers include only downward:
#   source/media   (the engine) includes nothing of the other subsystems;
#   source/dialog  includes media and dialog only;
#   source/battle, source/components and source/weapons (the battle world,
#                  which call each other by design) include nothing of the
#                  front end, which gives them what they need of it through
#                  FrontEndServices.
# The front end may include them all.
# Prints every offending include as file:line and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0

# check <folder> <forbidden subsystem>...
check() {
  local folder=$1
  shift
  local names
  names=$(IFS='|'; echo "$*")
  local pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](\./|\.\./)*($names)/"
  local found
  found=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' "$pattern" "source/$folder" || true)
  if [ -n "$found" ]; then
    while IFS= read -r line; do
      echo "${line%%:*}:$(cut -d: -f2 <<<"$line"): $folder may not include this: $(cut -d: -f3- <<<"$line" | sed 's/^[[:space:]]*//')"
    done <<<"$found"
    status=1
  fi
}

check media battle components weapons frontend dialog
check dialog battle components weapons frontend
for folder in battle components weapons; do
  check $folder frontend
done

if [ $status -ne 0 ]; then
  echo "Layer check failed: media includes only media, dialog only media and dialog, the battle world nothing of the front end." >&2
else
  echo "Layer check passed."
fi
exit $status
