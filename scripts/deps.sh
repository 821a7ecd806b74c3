#!/usr/bin/env bash
# Installs the Debian packages that are missing for a kind of work:
# "build" for the editor, "test" for ./test.sh, "fuzz" for bench/run_fuzzers.sh,
# "bench" for the benchmarks in bench/, "package" for the Debian package and
# scripts/check_package.sh.
set -euo pipefail

have_header() { [ -e "/usr/include/$1" ] || [ -e "/usr/include/x86_64-linux-gnu/$1" ] || \
  compgen -G "/usr/include/*/$1" >/dev/null; }

kind=${1:-build}
case "$kind" in
  build | test | fuzz | bench | package) ;;
  *) echo "usage: $0 [build|test|fuzz|bench|package]" >&2; exit 2 ;;
esac

missing=()
command -v cmake >/dev/null || missing+=(cmake)
command -v make >/dev/null || missing+=(make)
command -v g++ >/dev/null || missing+=(g++)
have_header term.h || missing+=(libncurses-dev)
if [ "$kind" = test ]; then
  have_header gtest/gtest.h || missing+=(libgtest-dev)
  have_header benchmark/benchmark.h || missing+=(libbenchmark-dev)
  command -v tmux >/dev/null || missing+=(tmux)
  # The copy of the tree that check_install.sh builds in is git's list of files,
  # and a terminal test commits with the editor.
  command -v git >/dev/null || missing+=(git)
  # The terminal types the pseudo-terminal tests play: st's and rxvt's entries among them.
  for term in xterm-256color st-256color rxvt-unicode-256color linux tmux-256color; do
    infocmp "$term" >/dev/null 2>&1 || { missing+=(ncurses-term); break; }
  done
fi
# man and lexgrog check the manual pages, for the tests and for the package.
if [ "$kind" = test ] || [ "$kind" = package ]; then
  command -v lexgrog >/dev/null || missing+=(man-db)
fi
if [ "$kind" = package ]; then
  # dpkg-shlibdeps finds the package's run-time dependencies.
  command -v dpkg-shlibdeps >/dev/null || missing+=(dpkg-dev)
  # cpack -G DEB reads the programs' types with file; check_package.sh runs lintian.
  command -v file >/dev/null || missing+=(file)
  command -v lintian >/dev/null || missing+=(lintian)
fi
if [ "$kind" = bench ]; then
  have_header benchmark/benchmark.h || missing+=(libbenchmark-dev)
  # The terminal benchmarks: python3 drives tmux, and vim is the editor compared.
  command -v python3 >/dev/null || missing+=(python3)
  command -v tmux >/dev/null || missing+=(tmux)
  command -v vim >/dev/null || missing+=(vim)
fi
if [ "$kind" = fuzz ]; then
  command -v clang++ >/dev/null || missing+=(clang)
  # libFuzzer and the sanitizer runtimes come apart from the compiler
  compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null ||
    missing+=(libclang-rt-dev)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  sudo=(sudo)
else
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
  exit 1
fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
