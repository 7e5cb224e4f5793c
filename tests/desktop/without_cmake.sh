#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed library, built against without CMake: a small program (without-cmake/) built with
# `pkg-config --cflags --libs velmora` and with qmake's `QT += velmora` loads the prefix's library,
# drops a widget and prints the version of the headers and of the library; `pkg-config
# --modversion velmora` prints the version. Then again from a copy of the prefix in another
# folder, which velmora.pc and the qmake module must follow, since they find the prefix from where
# they lie.
#   without_cmake.sh PREFIX WORK VERSION [CXX_FLAGS [LINKER_FLAGS]]
# The flags are the suite's own (the sanitizers, under SANITIZE=1), as for tests/consumer/run.sh.
set -euo pipefail
prefix=$1 work=$2 version=$3 cxx_flags=${4:-} linker_flags=${5:-}
sources=$(cd "$(dirname "$0")" && pwd)/without-cmake
for tool in pkg-config qmake6 make; do
    command -v "$tool" >/dev/null || { echo "without_cmake: $tool is missing (scripts/deps)" >&2; exit 77; }
done
failures=0
fail() { echo "without_cmake: $*" >&2; failures=$((failures + 1)); }

rm -rf "$work"
mkdir -p "$work"
cp -a "$prefix" "$work/moved"

# PROGRAM LIBDIR: the program loads LIBDIR's library and says the version, headers and library.
check_runs() {
    local program=$1 libdir=$2 loaded said
    loaded=$(LD_LIBRARY_PATH=$libdir ldd "$program" | awk '/libvelmora/ { print $3 }')
    [ "$loaded" = "$libdir/libvelmora.so.${version%.*}" ] ||
        fail "$program loads '$loaded', not the library in $libdir"
    said=$(LD_LIBRARY_PATH=$libdir QT_QPA_PLATFORM=offscreen "$program" 2>"$work/stderr") ||
        fail "$program failed: $(cat "$work/stderr")"
    [ "$said" = "$version $version" ] || fail "$program says '$said', not '$version $version'"
}

for root in "$prefix" "$work/moved"; do
    libdir=$(echo "$root"/lib/*-linux-gnu)
    where=$work/$(basename "$root")
    mkdir -p "$where/qmake"

    export PKG_CONFIG_PATH=$libdir/pkgconfig
    modversion=$(pkg-config --modversion velmora) || fail "pkg-config finds no velmora in $libdir"
    [ "$modversion" = "$version" ] || fail "pkg-config --modversion velmora: '$modversion'"
    # shellcheck disable=SC2046,SC2086 # pkg-config's flags and the suite's, split on purpose
    if g++ -std=c++17 $cxx_flags "$sources/velmora_version.cpp" -o "$where/pkg-config" \
        $(pkg-config --cflags --libs velmora) $linker_flags 2>"$work/stderr"; then
        check_runs "$where/pkg-config" "$libdir"
    else
        fail "with pkg-config from $root, the program does not build: $(cat "$work/stderr")"
    fi

    if (cd "$where/qmake" &&
        QMAKEMODULES=$libdir/qt6/mkspecs/modules qmake6 "$sources/velmora_version.pro" \
            "QMAKE_CXXFLAGS += $cxx_flags" "QMAKE_LFLAGS += $linker_flags" &&
        make -s -j2) >"$work/stderr" 2>&1; then
        check_runs "$where/qmake/velmora_version" "$libdir"
    else
        fail "with qmake from $root, the program does not build: $(cat "$work/stderr")"
    fi
done

[ $failures = 0 ] || exit 1
echo "without_cmake: pkg-config and qmake (QT += velmora) build against the installed library," \
    "in its prefix and moved"
