#!/usr/bin/env bash
# Fails when a folder of src/ includes a header of a folder above it.
# The layers, bottom first; src/main.cpp and src/morvane_config.cpp stand on top.
# The text layer stands below the Platform interface and the terminal, so
# that the text model can never draw or read a key. platform/ holds only the
# interface, which terminal/ realises twice: the real terminal and the headless double.
set -euo pipefail
cd "$(dirname "$0")/../src"
layers=(platform/formats platform/host text platform platform/terminal ui core tools files/reading files search block byteedit app)
rank() {
    local i
    for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
    echo "unknown layer: $1" >&2
    exit 1
}
status=0
for folder in "${layers[@]}"; do
    own=$(rank "$folder")
    while IFS=: read -r file line used; do
        if [ "$(rank "$used")" -gt "$own" ]; then
            echo "src/$file:$line includes $used/, a layer above $folder/" >&2
            status=1
        fi
    done < <(find "$folder" -maxdepth 1 -type f -print0 | xargs -0 -r grep -Hn -o '^#include "[a-z/]*/' |
        sed 's/#include "//; s#/$##')
done
# Every folder of src/ must be a layer, so that none escapes the check.
while read -r folder; do
    rank "${folder#./}" >/dev/null
done < <(find . -mindepth 1 -type d)
[ "$status" -eq 0 ] && echo "Layers: no upward include"
exit "$status"
