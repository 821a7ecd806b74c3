#!/usr/bin/env bash
# Fails when a folder of src/ includes a header of a folder above it.
# The layers, bottom first; src/main.cpp and src/morvane_config.cpp stand on top.
set -euo pipefail
cd "$(dirname "$0")/../src"
layers=(platform ui core tools files search block byteedit app)
rank() {
    local i
    for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
    echo "unknown layer: $1" >&2
    exit 1
}
status=0
for folder in */; do
    folder=${folder%/}
    own=$(rank "$folder")
    while IFS=: read -r file line used; do
        if [ "$(rank "$used")" -gt "$own" ]; then
            echo "src/$file:$line includes $used/, a layer above $folder/" >&2
            status=1
        fi
    done < <(grep -Hn -o '^#include "[a-z]*/' "$folder"/* | sed 's/#include "//; s#/$##')
done
[ "$status" -eq 0 ] && echo "Layers: no upward include"
exit "$status"
