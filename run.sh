#!/usr/bin/env bash
# ./run.sh FILE [LENGTH]: builds the editor when needed, then starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/build/release"
"$here/scripts/deps.sh" build
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "Building MORVANE..." >&2
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF >/dev/null
fi
if ! log=$(cmake --build "$build" --target morvane -j"$(nproc)" 2>&1); then
  printf '%s\n' "$log" >&2
  exit 1
fi
exec "$build/morvane" "$@"
