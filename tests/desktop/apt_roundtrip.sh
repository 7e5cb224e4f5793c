#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The packages as a user meets them, on this machine's own system: `apt-get install` of all of
# them, then the program runs, `man velmora` renders, ldconfig (through the trigger) knows the
# library, `pkg-config --modversion velmora` prints the version and a small program builds against
# the installed -dev with pkg-config and with qmake (QT += velmora), and the API documentation's
# main page and Qt help file are where the documentation says; then `apt-get remove` leaves no
# file of theirs and no dpkg record, not even "rc", and `apt-get purge` finds nothing left.
# It changes the system (as root, through apt), so it runs only where that is wanted: in CI
# (CI=true, a fresh machine) or with VELMORA_APT_ROUNDTRIP=1, and never where any of the packages
# is installed already, which it would take away. Status 77 when it does not run.
#   apt_roundtrip.sh PROGRAM.deb RUNTIME.deb DEVELOPMENT.deb [DOCUMENTATION.deb]
set -euo pipefail
[ $# -eq 3 ] || [ $# -eq 4 ] ||
    { echo "usage: apt_roundtrip.sh PROGRAM.deb RUNTIME.deb DEVELOPMENT.deb [DOCUMENTATION.deb]" >&2; exit 2; }
skip() { echo "apt_roundtrip: skipped: $*" >&2; exit 77; }
[ "${CI:-}" = true ] || [ "${VELMORA_APT_ROUNDTRIP:-}" = 1 ] ||
    skip "installs into this system; set VELMORA_APT_ROUNDTRIP=1 to let it (CI does)"
[ "$(id -u)" = 0 ] || skip "needs root"
debs=()
names=()
for deb in "$@"; do
    debs+=("$(realpath "$deb")")
    names+=("$(dpkg-deb -f "$deb" Package)")
done
version=$(dpkg-deb -f "$1" Version)
for name in "${names[@]}"; do
    if dpkg-query -W -f='${db:Status-Abbrev}' "$name" 2>/dev/null | grep -q .; then
        skip "$name is known to dpkg already ($(dpkg-query -W -f='${db:Status-Abbrev}' "$name"))"
    fi
done
failures=0
fail() { echo "apt_roundtrip: $*" >&2; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
apt() { DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; echo "apt_roundtrip: apt-get $* failed" >&2; exit 1; }; }

apt install "${debs[@]}"
[ "$(velmora --version)" = "velmora $version" ] || fail "velmora --version: '$(velmora --version)'"
# Runs: offscreen, it is still running when stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 velmora >/dev/null 2>"$work/run.err" || status=$?
[ $status = 124 ] || fail "velmora ended by itself, status $status: $(cat "$work/run.err")"
[ "$(man -w velmora)" = /usr/share/man/man1/velmora.1.gz ] || fail "man -w velmora: '$(man -w velmora)'"
# Outputs read whole first: grep -q stops at the first match, and under pipefail the writer's
# broken pipe would count as no match.
page=$(MANWIDTH=80 man velmora 2>&1)
grep -q '^SYNOPSIS' <<<"$page" || fail "man velmora renders no SYNOPSIS"
known=$(ldconfig -p)
grep -q "libvelmora\\.so\\.${version%.*} " <<<"$known" || fail "ldconfig does not know the library"
[ "$(pkg-config --modversion velmora)" = "$version" ] ||
    fail "pkg-config --modversion velmora: '$(pkg-config --modversion velmora)'"
sources=$(cd "$(dirname "$0")" && pwd)/without-cmake
# shellcheck disable=SC2046 # pkg-config's flags, split on purpose
g++ -std=c++17 "$sources/velmora_version.cpp" -o "$work/pkg-config" $(pkg-config --cflags --libs velmora) ||
    fail "the program does not build with pkg-config"
mkdir "$work/qmake"
(cd "$work/qmake" && qmake6 "$sources/velmora_version.pro" >/dev/null && make -s -j2 >/dev/null) ||
    fail "the program does not build with qmake (QT += velmora)"
for program in "$work/pkg-config" "$work/qmake/velmora_version"; do
    said=$(QT_QPA_PLATFORM=offscreen "$program" 2>/dev/null) || true
    [ "$said" = "$version $version" ] || fail "$program says '$said'"
done
if [ $# -eq 4 ]; then
    for file in /usr/share/doc/libvelmora-doc/html/index.html /usr/share/qt6/doc/velmora.qch \
        /usr/share/doc/libvelmora-doc/examples/settings-dialog/CMakeLists.txt; do
        [ -f "$file" ] || fail "libvelmora-doc installed no $file"
    done
fi

# What the packages hold, links too: none of it may stay.
for deb in "${debs[@]}"; do
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }'
done >"$work/files"
apt remove "${names[@]}"
for name in "${names[@]}"; do
    record=$(dpkg-query -W -f='${db:Status-Abbrev}' "$name" 2>/dev/null || true)
    [ -z "$record" ] || fail "after apt-get remove, dpkg keeps $name as '$record'"
    [ -z "$(ls /var/lib/dpkg/info/"$name".* /var/lib/dpkg/info/"$name":*.* 2>/dev/null)" ] ||
        fail "after apt-get remove, /var/lib/dpkg/info keeps files of $name"
done
while read -r file; do
    [ ! -e "$file" ] && [ ! -L "$file" ] || fail "after apt-get remove, $file is still there"
done <"$work/files"
known=$(ldconfig -p)
! grep -q libvelmora <<<"$known" || fail "after apt-get remove, ldconfig still knows the library"
# Nothing to purge: apt knows the packages no more (they came from files, not from a source it
# reads), or knows them as not installed.
DEBIAN_FRONTEND=noninteractive apt-get -y -q purge "${names[@]}" >"$work/apt.log" 2>&1 || true
for name in "${names[@]}"; do
    grep -qE "^E: Unable to locate package $name\$|^Package '$name' is not installed" "$work/apt.log" ||
        fail "apt-get purge $name: $(cat "$work/apt.log")"
done

[ $failures = 0 ] || exit 1
echo "apt_roundtrip: ${names[*]}: installed, ran, man, ldconfig, pkg-config, qmake and documents; removed" \
    "leaving no file and no dpkg record"
