#!/usr/bin/env bash
# Checks the manual pages: man formats each without a warning, lexgrog reads
# its NAME line, and its header names the project's version.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(morvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
status=0
for page in man/*.1; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page: $warnings" >&2; status=1; }
  lexgrog "$page" >/dev/null || { echo "$page: lexgrog finds no NAME line" >&2; status=1; }
  grep -q "^\.TH .* \"MORVANE $version\"" "$page" || { echo "$page: its header does not name MORVANE $version" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "Manual pages: formatted without warnings, NAME lines read"
exit "$status"
