#!/usr/bin/env bash
# Installs the Debian packages that are missing: "build" for the editor, "test" for everything.
set -euo pipefail

have_header() { [ -e "/usr/include/$1" ] || [ -e "/usr/include/x86_64-linux-gnu/$1" ] || \
  compgen -G "/usr/include/*/$1" >/dev/null; }

missing=()
command -v cmake >/dev/null || missing+=(cmake)
command -v make >/dev/null || missing+=(make)
command -v g++ >/dev/null || missing+=(g++)
have_header term.h || missing+=(libncurses-dev)
if [ "${1:-build}" = test ]; then
  have_header gtest/gtest.h || missing+=(libgtest-dev)
  have_header benchmark/benchmark.h || missing+=(libbenchmark-dev)
  command -v tmux >/dev/null || missing+=(tmux)
  command -v clang++ >/dev/null || missing+=(clang)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  sudo=(sudo)
else
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
