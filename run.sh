#!/usr/bin/env bash
# ./run.sh FILE [LENGTH]: builds the editor when needed, then starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/build/release"
"$here/scripts/deps.sh" build
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target morvane -j"$(nproc)" >/dev/null
exec "$build/morvane" "$@"
