#!/usr/bin/env bash
# ./test.sh: installs what is missing, builds, and runs every test: the suite,
# the end-to-end terminal tests in tmux, the suite again under the address and
# undefined-behaviour sanitizers, and the threaded tests under ThreadSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
jobs=$(nproc)
scripts/deps.sh test

echo "== Layers"
scripts/check_layers.sh

echo "== Manual pages"
scripts/check_manpages.sh

echo "== Installing from a fresh copy without GoogleTest, run.sh after a failed configure"
scripts/check_install.sh --configure-only

echo "== Release build, tests and benchmarks"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=ON -DMORVANE_BENCH=ON >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs"

# Root may write everywhere: the suites with tests that need an ordinary
# user's limits run again as nobody, from a copy that user can read.
if [ "$(id -u)" -eq 0 ]; then
  echo "== The tests that need an ordinary user, as nobody"
  user_tests='RescueOnSignal.*:*SavingOverAnotherFile.*:SavingAsUser.*'
  as_user=$(mktemp -d)
  trap 'rm -rf "$as_user"' EXIT
  chmod 755 "$as_user"
  cp build/test/morvane_tests "$as_user/"
  (cd "$as_user" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
    ./morvane_tests --gtest_filter="$user_tests" --gtest_brief=1)
fi

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build and tests"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DMORVANE_TESTS=ON -DMORVANE_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  scripts/run_shards.sh build/sanitize/morvane_tests "$jobs"

echo "== ThreadSanitizer build and the tests that start threads"
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_TESTS=ON -DMORVANE_TSAN=ON >/dev/null
cmake --build build/tsan -j"$jobs"
TSAN_OPTIONS=halt_on_error=1 scripts/run_shards.sh build/tsan/morvane_tests "$jobs"

echo "== All tests passed"
