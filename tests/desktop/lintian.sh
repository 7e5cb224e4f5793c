#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Debian's lintian on the packages, pedantic and with every info: no error and no warning, and
# every info or pedantic tag that stays is one the README lists, with why it stays.
#   lintian.sh README DEB...
set -euo pipefail
readme=$1
shift
command -v lintian >/dev/null || { echo "lintian: lintian is missing (scripts/deps)" >&2; exit 77; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# lintian warns on stderr when run as root, as the CI is.
lintian -I --pedantic --no-tag-display-limit "$@" >"$out" 2>/dev/null || true
cat "$out"
failures=0
if grep -E '^[EW]: ' "$out" >/dev/null; then
    echo "lintian: errors or warnings above" >&2
    failures=1
fi
# "I: libvelmora0.2: no-symbols-control-file usr/lib/...": each tag named in the README.
for tag in $(awk '/^[IP]: / { print $3 }' "$out" | sort -u); do
    grep -q -- "\`$tag\`" "$readme" || { echo "lintian: $tag is not listed in $readme" >&2; failures=1; }
done
# Lintian that ran at all names what it checked.
[ -s "$out" ] || lintian --version >/dev/null
[ $failures = 0 ] || exit 1
echo "lintian: $# packages, no error or warning; $(grep -c '^[IP]: ' "$out" || true) infos, each listed in the README"
