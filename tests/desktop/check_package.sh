#!/usr/bin/env bash
# Checks the Debian packages built by scripts/package: lists their contents, and checks that
#   velmora         holds the program, its desktop entry, metadata and icons, and depends on the
#                   Qt libraries and on exactly its own version of the library;
#   libvelmoraX.Y   holds the shared library under its soname, names it in its shlibs file, and
#                   depends on Qt and Box2D (found by dpkg-shlibdeps);
#   libvelmora-dev  holds the headers, the development link and the CMake package;
# that nothing lies in two of them, that no binary has a run path, and that the program and all
# three carry the version the program reports.
#   check_package.sh PATH/TO/velmora_*.deb PATH/TO/libvelmoraX.Y_*.deb PATH/TO/libvelmora-dev_*.deb
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: check_package.sh PROGRAM.deb RUNTIME.deb DEVELOPMENT.deb" >&2; exit 2; }
program=$1 runtime=$2 development=$3
fail() { echo "check_package: $*" >&2; exit 1; }

files() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { print $6 }'; }
has() { # has DEB PATTERN...: every pattern matches a file of the package
    local deb=$1 listing
    shift
    listing=$(files "$deb")
    for path in "$@"; do
        grep -qx "$path" <<<"$listing" || fail "no $path in $(basename "$deb")"
    done
}
depends_on() { # depends_on DEB NAME...: the package's Depends name each library
    local deb=$1 depends
    shift
    depends=$(dpkg-deb -f "$deb" Depends)
    for library in "$@"; do
        grep -q "\\b$library" <<<"$depends" || fail "$(basename "$deb"): Depends does not name $library"
    done
}

version=$(dpkg-deb -f "$program" Version)
soname=libvelmora.so.${version%.*}
runtime_name=$(dpkg-deb -f "$runtime" Package)
libdir='./usr/lib/[a-z0-9_]*-linux-gnu'
for deb in "$program" "$runtime" "$development"; do
    dpkg-deb -c "$deb"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$(basename "$deb") is not version $version"
done

has "$program" ./usr/bin/velmora './usr/share/applications/.*\.desktop' \
    './usr/share/metainfo/.*\.metainfo\.xml' './usr/share/icons/hicolor/scalable/apps/.*\.svg' \
    './usr/share/icons/hicolor/48x48/apps/.*\.png'
depends_on "$program" libqt6core6 libqt6gui6 libqt6widgets6
grep -q "\\b$runtime_name (= $version)" <<<"$(dpkg-deb -f "$program" Depends)" ||
    fail "velmora does not depend on $runtime_name (= $version)"

[ "$runtime_name" = "libvelmora${version%.*}" ] || fail "the library's package is $runtime_name"
has "$runtime" "$libdir/libvelmora\\.so\\.$version" "$libdir/$soname"
depends_on "$runtime" libqt6core6 libqt6gui6 libqt6widgets6 libbox2d
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -e "$runtime" "$tmp/control"
grep -qx "libvelmora ${version%.*} $runtime_name (>= $version)" "$tmp/control/shlibs" ||
    fail "shlibs does not name $soname"

has "$development" ./usr/include/velmora/Gravity.h ./usr/include/velmora/velmora_global.h \
    ./usr/include/velmora/version.h "$libdir/libvelmora\\.so" \
    "$libdir/cmake/Velmora/VelmoraConfig\\.cmake" "$libdir/cmake/Velmora/VelmoraTargets\\.cmake"
depends_on "$development" "$runtime_name" qt6-base-dev libbox2d-dev

duplicates=$(for deb in "$program" "$runtime" "$development"; do files "$deb"; done | sort | uniq -d)
[ -z "$duplicates" ] || fail "in more than one package: $duplicates"

# The program as installed: beside its library, no run path, the version it says it is.
for deb in "$program" "$runtime"; do dpkg-deb -x "$deb" "$tmp/root"; done
for binary in "$tmp/root/usr/bin/velmora" "$tmp"/root/usr/lib/*/libvelmora.so.*.*.*; do
    ! readelf -d "$binary" | grep -qE 'R(UN)?PATH' || fail "$binary has a run path"
done
reported=$(env -u DISPLAY -u WAYLAND_DISPLAY LD_LIBRARY_PATH="$(dirname "$tmp"/root/usr/lib/*/"$soname")" \
    "$tmp/root/usr/bin/velmora" --version)
[ "$reported" = "velmora $version" ] ||
    fail "the program reports '$reported', the packages are version $version"
echo "check_package: $(basename "$program"), $(basename "$runtime"), $(basename "$development"):" \
    "contents, dependencies, shlibs and version as expected"
