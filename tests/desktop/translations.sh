#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The catalogs translations/velmora_LANGUAGE.ts are up to date with the sources: lupdate, run
# into copies of them, adds no text (a text of the program or the library that a catalog lacks,
# named here), finds none unfinished, and leaves them as they are (no text the sources no longer
# have). The fix for all three: scripts/update-translations, then translate what it added.
# Usage: translations.sh LUPDATE
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

LUPDATE=$1 "$root/scripts/update-translations" "$work/fresh"
status=0
for fresh in "$work"/fresh/velmora_*.ts; do
    name=$(basename "$fresh")
    # Each message left unfinished, as "context: source" (a source may span lines).
    awk '
        /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
        /<source>/ { source = $0; inSource = 1 }
        inSource && !/<source>/ { source = source "\\n" $0 }
        /<\/source>/ { inSource = 0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
        /<translation type="unfinished"/ { print "  " context ": \"" source "\"" }
    ' "$fresh" >"$work/unfinished"
    if [ -s "$work/unfinished" ]; then
        echo "FAIL: translations/$name lacks these texts, or has them unfinished:"
        cat "$work/unfinished"
        status=1
    elif ! cmp -s "$fresh" "$root/translations/$name"; then
        echo "FAIL: translations/$name is not what lupdate makes of the sources (texts they no"
        echo "      longer have?):"
        diff -u "$root/translations/$name" "$fresh" | head -40 || true
        status=1
    fi
done
[ "$status" = 0 ] && echo "PASS: $(ls "$work"/fresh/velmora_*.ts | wc -l) catalog(s) up to date and complete"
[ "$status" = 0 ] || echo "Run scripts/update-translations and translate what it added (README: Languages)."
exit "$status"
