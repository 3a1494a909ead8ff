#!/usr/bin/env bash
# Regenerates the calendar data with the generator built in BUILD_DIR and
# fails unless every generated file equals the committed one.
#   bash scripts/check_generated.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# != 1)); then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
generator="$1/nongli_generate"
if [[ ! -x "$generator" ]]; then
  echo "check_generated: $generator not built (it needs libnova)" >&2
  exit 1
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$generator" "$out"
files=(include/nongli/calendar_data.h include/nongli/instant_data.h include/nongli/pentad_data.h
       docs/near-midnight.md tests/near_midnight.h
       dialogue/report/compiled_departures.h include/nongli/korea_data.h include/nongli/vietnam_data.h
       include/nongli/holiday_data.h)
status=0
for file in "${files[@]}"; do
  if ! diff -u "$file" "$out/$file" >"$out/diff" 2>&1; then
    echo "check_generated: $file differs from what the generator writes:"
    head -n 40 "$out/diff"
    status=1
  fi
done
# Every file the generator writes is one of those compared.
written=$(cd "$out" && find . -type f ! -name diff | sed 's|^\./||' | sort)
expected=$(printf '%s\n' "${files[@]}" | sort)
if [[ "$written" != "$expected" ]]; then
  echo "check_generated: the generator writes other files than those compared:"
  echo "$written"
  status=1
fi
if ((status != 0)); then
  echo "check_generated: regenerate with \`$generator .\` and commit, or fix the generator"
  exit 1
fi
echo "check_generated: every generated file is as committed"
