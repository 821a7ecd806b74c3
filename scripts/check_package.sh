#!/usr/bin/env bash
# scripts/check_package.sh [BUILD_FOLDER]: builds the Debian package in the
# release build folder (build/release unless named), installs it system-wide
# with apt-get, checks the installed programs and manual pages, removes it
# again and checks that none of its files is left; lintian must find neither
# an error nor a warning in it. Run it as root, on a machine without the
# morvane package; ./test.sh does not run it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# Absolute, so that apt-get takes the package's path for a file, not a name.
build=$(realpath -m "${1:-"$here/build/release"}")
fail() { echo "check_package: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "run this as root: it installs and removes the package"
if dpkg-query -W -f='${db:Status-Abbrev}' morvane 2>/dev/null | grep -q '^i'; then
  fail "the morvane package is installed already; remove it first (apt-get remove morvane)"
fi
"$here/scripts/deps.sh" package

echo "-- the package"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
rm -f "$build"/morvane_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$(ls "$build"/morvane_"$version"_*.deb) || fail "cpack made no morvane_${version}_*.deb"
dpkg-deb -f "$deb" Package Version Section Depends
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's#^\./#/#')
for file in /usr/bin/morvane /usr/bin/morvane-config /usr/share/man/man1/morvane.1.gz \
  /usr/share/man/man1/morvane-config.1.gz /usr/share/doc/morvane/README.md \
  /usr/share/doc/morvane/copyright /usr/share/doc/morvane/changelog.gz; do
  grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done
latest=$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)
[ "$latest" = "$version" ] || fail "debian/changelog's latest entry is $latest, the project is $version"
lintian --fail-on error,warning "$deb" || fail "lintian finds errors or warnings in the package"
# The hardening, checked on the packaged programs themselves.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for program in morvane morvane-config; do
  binary="$unpacked/usr/bin/$program"
  # Read whole first: grep -q ending a pipe early would fail it under pipefail.
  dynamic=$(readelf -d "$binary") segments=$(readelf -lW "$binary") symbols=$(readelf -W --dyn-syms "$binary")
  sections=$(readelf -SW "$binary")
  grep -q "BIND_NOW" <<<"$dynamic" || fail "$program is not linked with full RELRO (-z now)"
  grep -q "GNU_RELRO" <<<"$segments" || fail "$program has no RELRO segment"
  grep -q "__stack_chk_fail" <<<"$symbols" || fail "$program has no stack protector"
  grep -q "_chk@" <<<"$symbols" || fail "$program calls no fortified libc function"
  ! grep -q " \.comment " <<<"$sections" || fail "$program keeps its .comment section"
done
# Run-time dependencies only, each one the archive has.
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in $(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/ //g'); do
  case "$dependency" in *-dev) fail "a build dependency in Depends: $dependency" ;; esac
  apt-cache show "$dependency" >/dev/null 2>&1 || fail "no package $dependency in the archive"
done

echo "-- installed"
apt-get install -y -qq "$deb" >/dev/null
files=$(dpkg -L morvane)
answer=$(/usr/bin/morvane --version)
[ "$answer" = "MORVANE Release $version" ] || fail "morvane --version says \"$answer\""
/usr/bin/morvane --help | grep -q "F3 save" || fail "morvane --help gives no usage"
/usr/bin/morvane-config /usr/bin/morvane show | grep -q "^TextAttr = " ||
  fail "morvane-config finds no configuration area in the installed program"
for page in morvane morvane-config; do
  man -aw "$page" | grep -qx "/usr/share/man/man1/$page.1.gz" || fail "man does not find $page"
  MANWIDTH=80 MANPAGER=cat man "$page" 2>/dev/null | grep -q "^EXIT STATUS" || fail "man $page shows no page"
  lexgrog "/usr/share/man/man1/$page.1.gz" >/dev/null || fail "lexgrog reads no NAME in $page"
done
MANWIDTH=80 MANPAGER=cat man morvane 2>/dev/null | sed -n '1,8p'

echo "-- removed"
apt-get remove -y -qq morvane >/dev/null
dpkg-query -W -f='${db:Status-Abbrev}' morvane 2>/dev/null | grep -q '^i' && fail "still installed"
left=0
while IFS= read -r path; do
  [ -f "$path" ] || [ -L "$path" ] || continue
  echo "left behind: $path" >&2
  left=1
done <<<"$files"
[ -d /usr/share/doc/morvane ] && { echo "left behind: /usr/share/doc/morvane" >&2; left=1; }
[ "$left" -eq 0 ] || fail "files of the package are left after apt-get remove"
echo "-- package checks passed"
