#!/usr/bin/env bash
# Checks that every C++ file under source/, tests/, bench/, tools/ and fuzz/
# is as clang-format 14 makes it with the project's .clang-format. Names each
# file that differs, with how to put it right, and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
if ! command -v "$formatter" >/dev/null 2>&1; then
  echo "Format check failed: $formatter is missing (scripts/install-deps.sh installs it)." >&2
  exit 1
fi

mapfile -d '' files < <(find source tests bench tools fuzz -type f \
  \( -name '*.cpp' -o -name '*.cc' -o -name '*.h' -o -name '*.hpp' -o -name '*.inl' \) -print0 | sort -z)

# One run over every file; each difference is reported as file:line:col: error.
status=0
report=$("$formatter" --style=file --dry-run -Werror "${files[@]}" 2>&1) || status=$?
if [ $status -ne 0 ]; then
  differing=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u || true)
  if [ -z "$differing" ]; then
    echo "$report" >&2
  else
    while IFS= read -r file; do
      echo "$file: differs from what $formatter makes of it"
    done <<<"$differing"
  fi
  echo "Format check failed: run $formatter -i on the files above." >&2
  exit 1
fi
echo "Format check passed (${#files[@]} files)."
