#!/usr/bin/env bash
# ./run.sh FILE [LENGTH]: builds the editor and morvane-config when needed, then starts the editor.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/build/release"
"$here/scripts/deps.sh" build
configure() { cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF 2>&1; }
# A folder whose configuring failed or was cut short has no build system yet,
# and one whose cache is damaged cannot be read: configure it again rather
# than build in it, and from an empty folder when that fails too.
if [ ! -f "$build/CMakeCache.txt" ] || { [ ! -f "$build/Makefile" ] && [ ! -f "$build/build.ninja" ]; } ||
  ! cmake -N -L "$build" >/dev/null 2>&1; then
  echo "Building MORVANE..." >&2
  if ! log=$(configure); then
    rm -rf "$build"
    if ! log=$(configure); then
      printf '%s\n' "$log" >&2
      exit 1
    fi
  fi
fi
if ! log=$(cmake --build "$build" --target morvane morvane-config -j"$(nproc)" 2>&1); then
  printf '%s\n' "$log" >&2
  exit 1
fi
exec "$build/morvane" "$@"
