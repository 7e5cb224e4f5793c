#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual page velmora(1) as built: gzip -9n, no warning from man (as lintian checks it), the
# sections a user looks for, and in FORMS every limit of the README's table with its value.
#   man_page.sh velmora.1.gz README.md
set -euo pipefail
page=$1 readme=$2
command -v man >/dev/null || { echo "man_page: man is missing (scripts/deps)" >&2; exit 77; }
failures=0
fail() { echo "man_page: $*" >&2; failures=$((failures + 1)); }
export LC_ALL=C.UTF-8

gzip -t "$page" || fail "$page is not gzip"
[ "$(od -An -j3 -N5 -tx1 "$page" | tr -d ' ')" = 0000000000 ] ||
    fail "$page keeps a file name or time (not gzip -n)"
warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
# Wide enough that no line breaks: each phrase is found whole.
text=$(MANWIDTH=2000 man -l "$page" 2>&1 | sed 's/  */ /g')
for section in NAME SYNOPSIS DESCRIPTION ARGUMENTS OPTIONS "EXIT STATUS" ENVIRONMENT FILES FORMS \
    EXAMPLES "SEE ALSO"; do
    grep -qx "$section" <<<"$text" || fail "no section $section"
done
for phrase in QT_QPA_PLATFORM QT_SCALE_FACTOR "--help-all" "-platform name" FORM.ui "--run PROGRAM" \
    VELMORA_KEYS Ctrl+Alt+G Ctrl+Alt+Z; do
    grep -qF -- "$phrase" <<<"$text" || fail "no '$phrase'"
done
forms=$(sed -n '/^FORMS$/,/^EXAMPLES$/p' <<<"$text")
rows=0
while IFS='|' read -r _ limit value _; do
    rows=$((rows + 1))
    for cell in "$limit" "$value"; do
        cell=$(sed 's/\*\*//g; s/`//g; s/^ *//; s/ *$//; s/  */ /g' <<<"$cell")
        grep -qF -- "$cell" <<<"$forms" || fail "FORMS lacks the README's '$cell'"
    done
done < <(sed -n '/^## Qt Designer forms: what is accepted/,/^## /p' "$readme" |
    grep '^| ' | grep -v '^| limit ')
[ $rows -gt 5 ] || fail "the README's table of limits has $rows rows: not found"
[ $failures = 0 ] || exit 1
echo "man_page: renders without a warning, every section, and the $rows limits of the README"
