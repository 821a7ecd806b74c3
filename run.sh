#!/usr/bin/env bash
# ./run.sh FILE [LENGTH]: builds the editor and morvane-config when needed, then starts the editor.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/build/release"
"$here/scripts/deps.sh" build
# A folder whose configuring failed or was cut short has no build system yet:
# configure it again rather than build in it.
if [ ! -f "$build/CMakeCache.txt" ] || { [ ! -f "$build/Makefile" ] && [ ! -f "$build/build.ninja" ]; }; then
  echo "Building MORVANE..." >&2
  if ! log=$(cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF 2>&1); then
    printf '%s\n' "$log" >&2
    exit 1
  fi
fi
if ! log=$(cmake --build "$build" --target morvane morvane-config -j"$(nproc)" 2>&1); then
  printf '%s\n' "$log" >&2
  exit 1
fi
exec "$build/morvane" "$@"
