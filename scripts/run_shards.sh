#!/usr/bin/env bash
# scripts/run_shards.sh BINARY JOBS: runs every test of a GoogleTest binary in
# JOBS processes at once, each a share of the tests. Under a sanitizer a
# process for each test costs more than the tests themselves.
set -uo pipefail
binary=${1:?test binary}
jobs=${2:?number of processes}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for ((shard = 0; shard < jobs; shard++)); do
  GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard "$binary" --gtest_brief=1 >"$logs/$shard" 2>&1 &
  pids+=($!)
done
status=0
for ((shard = 0; shard < jobs; shard++)); do
  if ! wait "${pids[$shard]}"; then
    echo "-- share $((shard + 1)) of $jobs failed:" >&2
    cat "$logs/$shard" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "All tests of $(basename "$binary") passed in $jobs shares"
exit "$status"
