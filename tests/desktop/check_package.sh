#!/usr/bin/env bash
# Checks a Debian package built by scripts/package: lists its contents, and checks that it holds
# the program, its desktop entry, metadata and icons, that its Depends (found by dpkg-shlibdeps)
# name the Qt and Box2D libraries, and that its version is the one the program reports.
#   check_package.sh PATH/TO/velmora_VERSION_ARCH.deb
set -euo pipefail
deb=$1
fail() { echo "check_package: $*" >&2; exit 1; }

dpkg-deb -c "$deb"
files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in ./usr/bin/velmora './usr/share/applications/.*\.desktop' \
    './usr/share/metainfo/.*\.metainfo\.xml' './usr/share/icons/hicolor/scalable/apps/.*\.svg' \
    './usr/share/icons/hicolor/48x48/apps/.*\.png'; do
    grep -qx "$path" <<<"$files" || fail "no $path in the package"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libbox2d; do
    grep -q "\\b$library" <<<"$depends" || fail "Depends does not name $library"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp"
reported=$(env -u DISPLAY -u WAYLAND_DISPLAY "$tmp/usr/bin/velmora" --version)
[ "$reported" = "velmora $(dpkg-deb -f "$deb" Version)" ] ||
    fail "the program reports '$reported', the package is version $(dpkg-deb -f "$deb" Version)"
echo "check_package: $(basename "$deb"), $(stat -c %s "$deb") bytes: contents, Depends and version as expected"
