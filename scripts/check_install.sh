#!/usr/bin/env bash
# scripts/check_install.sh [--configure-only]: in a fresh copy of the tree,
# checks that the README's install line works without GoogleTest, and that
# ./run.sh builds again in a build folder whose configuring failed, and in
# one whose cache is damaged.
# --configure-only stops each at its configure step (quick, for CI): the
# builds that run.sh asks for are then only recorded, by a cmake stand-in.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-full}
case "$mode" in
  full | --configure-only) ;;
  *) echo "usage: $0 [--configure-only]" >&2; exit 2 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
mkdir -p "$tree"
# The project's files: git's list in a checkout, else (an exported tarball)
# all but the build folders.
if git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$here" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$tree")
else
  (cd "$here" && find . -path ./build -prune -o -path ./.git -prune -o -type f -print0 | xargs -0 cp --parents -t "$tree")
fi
fail() { echo "check_install: $*" >&2; exit 1; }
cd "$tree"

echo "-- the README's install line without GoogleTest"
no_gtest=-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
cmake -S . -B build/release "$no_gtest" -DCMAKE_INSTALL_PREFIX="$work/prefix" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "configure failed without GoogleTest"; }
grep -q "GoogleTest not found" "$work/configure.log" || fail "no word that the tests are left out"
if [ "$mode" = full ]; then
  cmake --build build/release -j"$(nproc)" >/dev/null && cmake --install build/release >/dev/null ||
    fail "the install line failed"
  for program in morvane morvane-config; do
    [ -x "$work/prefix/bin/$program" ] || fail "$program not installed"
  done
fi

echo "-- ./run.sh after a configure that failed"
rm -rf build/release
if cmake -S . -B build/release "$no_gtest" -DMORVANE_TESTS=ON >/dev/null 2>&1; then
  fail "a configure that requires the missing GoogleTest succeeded"
fi
[ -f build/release/CMakeCache.txt ] && [ ! -f build/release/Makefile ] || fail "the failed configure left no half-made folder"
if [ "$mode" = --configure-only ]; then
  # Configure runs for real; a build only records its targets.
  mkdir -p "$work/bin"
  real=$(command -v cmake)
  cat >"$work/bin/cmake" <<STANDIN
#!/usr/bin/env bash
if [ "\$1" = --build ]; then echo "\$*" >>"$work/builds"; exit 0; fi
exec "$real" "\$@"
STANDIN
  chmod +x "$work/bin/cmake"
  PATH="$work/bin:$PATH" ./run.sh </dev/null >/dev/null 2>&1 || true
  [ -f build/release/Makefile ] || fail "run.sh did not configure the half-made folder again"
  grep -q -- "--target morvane morvane-config" "$work/builds" || fail "run.sh did not build both programs"
  echo "-- ./run.sh after the cache was damaged"
  echo "this is no cache entry" >>build/release/CMakeCache.txt
  rm -f "$work/builds"
  PATH="$work/bin:$PATH" ./run.sh </dev/null >/dev/null 2>&1 || true
  cmake -N -L build/release >/dev/null 2>&1 || fail "run.sh left the damaged cache as it was"
  grep -q -- "--target morvane morvane-config" "$work/builds" || fail "run.sh did not build after the damaged cache"
else
  # Without a terminal the editor stops at once, after the build.
  ./run.sh </dev/null >/dev/null 2>"$work/run.log" || true
  grep -q "no terminal" "$work/run.log" || { cat "$work/run.log" >&2; fail "run.sh did not build the editor"; }
  [ -x build/release/morvane-config ] || fail "run.sh did not build morvane-config"
  echo "-- ./run.sh after the cache was damaged"
  echo "this is no cache entry" >>build/release/CMakeCache.txt
  ./run.sh </dev/null >/dev/null 2>"$work/run.log" || true
  grep -q "no terminal" "$work/run.log" || { cat "$work/run.log" >&2; fail "run.sh did not build after the damaged cache"; }
fi
echo "-- install checks passed"
