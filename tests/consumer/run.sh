#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the consumer project against an installed Velmora and runs its check, offscreen.
#   run.sh PREFIX BUILD_DIR [CXX_FLAGS [LINKER_FLAGS]]
# The flags are the suite's own (the sanitizers, under SANITIZE=1), so that the consumer and the
# installed library it loads are built alike.
set -euo pipefail
prefix=$1 build=$2 cxx_flags=${3:-} linker_flags=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$build"
cmake -S "$here" -B "$build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" >/dev/null
cmake --build "$build" -j2 >/dev/null
# Both programs link the installed library, not one from a build tree.
for program in "$build/check_settings_dialog" "$build/example/settings-dialog"; do
    library=$(ldd "$program" | awk '/libvelmora/ { print $3 }')
    case $library in
    "$prefix"/*) ;;
    *) echo "run.sh: $program loads '$library', not the library in $prefix" >&2; exit 1 ;;
    esac
done
QT_QPA_PLATFORM=offscreen "$build/check_settings_dialog"
