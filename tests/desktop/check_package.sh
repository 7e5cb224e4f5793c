#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian packages made by scripts/package: lists their contents, and checks that
#   velmora         holds the program, its desktop entry, metadata, icons, manual page, README
#                   and translations (which it finds beside it), depends on the Qt libraries and,
#                   through its shlibs file, on its library, and suggests Qt's translations;
#   libvelmoraX.Y   holds the shared library under its soname and the Qt plugin in Qt's folder of
#                   generic plugins, names the library in its shlibs file, has
#                   ldconfig run by a trigger, and depends on Qt and Box2D (found by
#                   dpkg-shlibdeps);
#   libvelmora-dev  holds the headers, the development link, the CMake package, velmora.pc and
#                   the qmake module, depends on exactly its library and Qt's development files,
#                   and names Box2D nowhere;
#   libvelmora-doc  (when given) holds the API documentation's pages, uncompressed and without a
#                   script, registered with doc-base, the Qt help file where Debian's Qt keeps its
#                   own, and the example's sources, and is Architecture: all, Multi-Arch: foreign
#                   and depends on nothing;
# that each has its copyright file and changelog and no maintainer script, that the library and
# -dev are Multi-Arch: same, that nothing lies in two of them, that every file is root's and of
# one time, that no binary has a run path, and that the program and all of them carry the version
# the program reports.
#   check_package.sh PATH/TO/velmora_*.deb PATH/TO/libvelmoraX.Y_*.deb PATH/TO/libvelmora-dev_*.deb
#                    [PATH/TO/libvelmora-doc_*.deb]
set -euo pipefail
[ $# -eq 3 ] || [ $# -eq 4 ] ||
    { echo "usage: check_package.sh PROGRAM.deb RUNTIME.deb DEVELOPMENT.deb [DOCUMENTATION.deb]" >&2; exit 2; }
program=$1 runtime=$2 development=$3 documentation=${4:-}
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
depends_on() { # depends_on DEB NAME...: the package's Depends name each package
    local deb=$1 depends
    shift
    depends=$(dpkg-deb -f "$deb" Depends)
    for package in "$@"; do
        grep -q "\\b$package" <<<"$depends" || fail "$(basename "$deb"): Depends does not name $package"
    done
}
field() { # field DEB NAME VALUE: the control field NAME is VALUE
    [ "$(dpkg-deb -f "$1" "$2")" = "$3" ] || fail "$(basename "$1"): $2 is '$(dpkg-deb -f "$1" "$2")', not '$3'"
}

version=$(dpkg-deb -f "$program" Version)
soname=libvelmora.so.${version%.*}
runtime_name=$(dpkg-deb -f "$runtime" Package)
libdir='./usr/lib/[a-z0-9_]*-linux-gnu'
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for deb in "$@"; do
    name=$(dpkg-deb -f "$deb" Package)
    dpkg-deb -c "$deb"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$name is not version $version"
    # Debian's documents: the copyright file in the machine-readable format, under the MIT
    # licence, and the changelog, gzipped without a name or time, its newest entry this version.
    has "$deb" "./usr/share/doc/$name/copyright" "./usr/share/doc/$name/changelog\\.gz"
    dpkg-deb -x "$deb" "$tmp/$name"
    copyright=$tmp/$name/usr/share/doc/$name/copyright
    head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "$name: the copyright file is not in the machine-readable format"
    grep -qx 'License: MIT' "$copyright" || fail "$name: the copyright file names no MIT licence"
    grep -q 'Permission is hereby granted' "$copyright" || fail "$name: the copyright file lacks the licence's text"
    changelog=$tmp/$name/usr/share/doc/$name/changelog.gz
    [ "$(od -An -j3 -N5 -tx1 "$changelog" | tr -d ' ')" = 0000000000 ] ||
        fail "$name: changelog.gz keeps a file name or time (not gzip -n)"
    zcat "$changelog" | head -1 | grep -q "^velmora ($version) " ||
        fail "$name: the changelog's newest entry is not $version"
    # No maintainer script: the library's ldconfig is a trigger.
    dpkg-deb -e "$deb" "$tmp/$name.control"
    for script in preinst postinst prerm postrm; do
        [ ! -e "$tmp/$name.control/$script" ] || fail "$name has a $script script"
    done
    # Root's files, every one of the same time (the commit's).
    times=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time | awk '{ print $2, $4, $5 }' | sort -u)
    [ "$(wc -l <<<"$times")" = 1 ] && [[ $times == root/root* ]] ||
        fail "$name: files of other owners or times: $times"
done

has "$program" ./usr/bin/velmora './usr/share/applications/.*\.desktop' \
    './usr/share/metainfo/.*\.metainfo\.xml' './usr/share/icons/hicolor/scalable/apps/.*\.svg' \
    './usr/share/icons/hicolor/48x48/apps/.*\.png' ./usr/share/man/man1/velmora.1.gz \
    ./usr/share/doc/velmora/README.md.gz './usr/share/velmora/translations/velmora_it\.qm'
depends_on "$program" libqt6core6 libqt6gui6 libqt6widgets6
# Qt's own catalogs make its standard texts speak the user's language too; the program does
# without them.
field "$program" Suggests qt6-translations-l10n
grep -q "\\b$runtime_name (>= $version)" <<<"$(dpkg-deb -f "$program" Depends)" ||
    fail "velmora does not depend on $runtime_name (>= $version)"
field "$program" Section x11

[ "$runtime_name" = "libvelmora${version%.*}" ] || fail "the library's package is $runtime_name"
has "$runtime" "$libdir/libvelmora\\.so\\.$version" "$libdir/$soname" \
    "$libdir/qt6/plugins/generic/libvelmoraplugin\\.so"
depends_on "$runtime" libqt6core6 libqt6gui6 libqt6widgets6 libbox2d
grep -qx "libvelmora ${version%.*} $runtime_name (>= $version)" "$tmp/$runtime_name.control/shlibs" ||
    fail "shlibs does not name $soname"
grep -qx "activate-noawait ldconfig" "$tmp/$runtime_name.control/triggers" ||
    fail "$runtime_name does not trigger ldconfig"
field "$runtime" Section libs

has "$development" ./usr/include/velmora/Gravity.h ./usr/include/velmora/velmora_global.h \
    ./usr/include/velmora/version.h "$libdir/libvelmora\\.so" \
    "$libdir/cmake/Velmora/VelmoraConfig\\.cmake" "$libdir/cmake/Velmora/VelmoraTargets\\.cmake" \
    "$libdir/pkgconfig/velmora\\.pc" "$libdir/qt6/mkspecs/modules/qt_lib_velmora\\.pri"
depends_on "$development" "$runtime_name (= $version)" qt6-base-dev
field "$development" Section libdevel
# A user of the library needs nothing of Box2D: no header, CMake or pkg-config file names it.
if grep -rli box2d "$tmp/libvelmora-dev/usr" >&2; then
    fail "libvelmora-dev names Box2D in the files above"
fi
! dpkg-deb -f "$development" Depends | grep -qi box2d || fail "libvelmora-dev depends on Box2D"
for deb in "$runtime" "$development"; do field "$deb" Multi-Arch same; done

if [ -n "$documentation" ]; then
    doc=./usr/share/doc/libvelmora-doc
    has "$documentation" "$doc/html/index\\.html" "$doc/html/classVelmora_1_1Gravity\\.html" \
        "$doc/html/doxygen\\.css" ./usr/share/qt6/doc/velmora.qch \
        ./usr/share/doc-base/libvelmora-doc\\.libvelmora-doc \
        "$doc/examples/settings-dialog/CMakeLists\\.txt" \
        "$doc/examples/settings-dialog/SettingsDialog\\.cpp" \
        "$doc/examples/settings-dialog/SettingsDialog\\.h" "$doc/examples/settings-dialog/main\\.cpp"
    field "$documentation" Section doc
    field "$documentation" Architecture all
    field "$documentation" Multi-Arch foreign
    field "$documentation" Depends ""
    ! files "$documentation" | grep -E '\.js$|\.html\.gz$|\.qhp$' >&2 ||
        fail "libvelmora-doc holds the scripts, compressed pages or help project above"
    ! grep -rl '<script' "$tmp/libvelmora-doc${doc#.}/html" >&2 || fail "libvelmora-doc: pages with a script"
    [ "$(head -c 15 "$tmp/libvelmora-doc/usr/share/qt6/doc/velmora.qch")" = "SQLite format 3" ] ||
        fail "libvelmora-doc: velmora.qch is not a Qt help file"
fi

duplicates=$(for deb in "$@"; do files "$deb"; done | sort | uniq -d)
[ -z "$duplicates" ] || fail "in more than one package: $duplicates"

# The program as installed: beside its library, no run path, the version it says it is.
for binary in "$tmp/velmora/usr/bin/velmora" "$tmp/$runtime_name"/usr/lib/*/libvelmora.so.*.*.* \
    "$tmp/$runtime_name"/usr/lib/*/qt6/plugins/generic/libvelmoraplugin.so; do
    ! readelf -d "$binary" | grep -qE 'R(UN)?PATH' || fail "$binary has a run path"
done
reported=$(env -u DISPLAY -u WAYLAND_DISPLAY \
    LD_LIBRARY_PATH="$(dirname "$tmp/$runtime_name"/usr/lib/*/"$soname")" \
    "$tmp/velmora/usr/bin/velmora" --version)
[ "$reported" = "velmora $version" ] ||
    fail "the program reports '$reported', the packages are version $version"
# It finds its catalogs beside it, wherever it lies: Italian under an Italian locale.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=it_IT.UTF-8 \
    LD_LIBRARY_PATH="$(dirname "$tmp/$runtime_name"/usr/lib/*/"$soname")" \
    "$tmp/velmora/usr/bin/velmora" a.ui b.ui 2>&1) || true
[ "$said" = "velmora: argomento inatteso 'b.ui'; vedere 'velmora --help'" ] ||
    fail "the packaged program, under LANG=it_IT.UTF-8, says '$said'"
echo "check_package: $(basename -a "$@" | paste -sd, - | sed 's/,/, /g'):" \
    "contents, documents, dependencies, shlibs, trigger and version as expected"
