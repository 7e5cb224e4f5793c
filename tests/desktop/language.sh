#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program speaks the user's language, read from the environment as a desktop session sets it
# (no generated locale needed): Italian under LANG=it_IT.UTF-8 in its help and its one-line
# errors (the command line's and a form's), English as written under LANG=C, for a language without a catalog, for a user who asks
# for English first (LANGUAGE=en:it) and when LC_ALL says C.
#   language.sh VELMORA
set -euo pipefail
velmora=$1
failures=0
fail() { echo "language: $*" >&2; failures=$((failures + 1)); }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# run ENVIRONMENT... -- ARGUMENTS...: the program without a display, in that environment only as
# far as the language goes; its stdout and stderr into $tmp/out.
run() {
    local environment=()
    while [ "$1" != -- ]; do environment+=("$1"); shift; done
    shift
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u LANG -u DISPLAY -u WAYLAND_DISPLAY \
        -u WAYLAND_SOCKET -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM "${environment[@]}" \
        "$velmora" "$@" >"$tmp/out" 2>&1 </dev/null || true
}
# says NAME TEXT: the output has TEXT as one of its lines (or a line's start, for the help).
says() {
    grep -qxF -- "$2" "$tmp/out" || grep -qF -- "$2" "$tmp/out" ||
        fail "$1: '$2' not in: $(cat "$tmp/out")"
}

italian="LANG=it_IT.UTF-8"
run "$italian" -- --help
says "help in Italian" "Trasforma i widget di una finestra in corpi rigidi che cadono, rotolano e si fermano."
says "help in Italian" "Un form di Qt Designer da mostrare e far cadere."
says "help in Italian" "Mostra l'aiuto sulle opzioni della riga di"
run "$italian" -- --help-all
says "help-all in Italian" "  --qwindowgeometry <LxA+X+Y>      Dimensioni e posizione della finestra."
run "$italian" -- a.ui b.ui
says "bad argument in Italian" "velmora: argomento inatteso 'b.ui'; vedere 'velmora --help'"
run "$italian" --
says "no display in Italian" \
    "velmora: impossibile aprire un display: DISPLAY non è impostata; avviarlo in una sessione desktop, o con xvfb-run"
: >"$tmp/empty.ui"
printf '<ui version="4.0"><widget class="QWidget"></ui>\n' >"$tmp/broken.ui"
run "$italian" -- "$tmp/empty.ui"
says "empty form in Italian" "velmora: $tmp/empty.ui: il file è vuoto"
run "$italian" -- "$tmp/broken.ui"
says "broken form in Italian" \
    "velmora: $tmp/broken.ui: l'elemento <widget> aperto alla riga 1 è chiuso da </ui> alla riga 1"

# English, byte for byte as the program writes it.
for environment in LANG=C LANG=C.UTF-8 LANG=de_DE.UTF-8 "LANGUAGE=en:it $italian" \
    "LC_ALL=C $italian" "LANG=en_US.UTF-8"; do
    # shellcheck disable=SC2086 # the entries are lists of variables, split on purpose
    run $environment -- --help
    says "help under $environment" \
        "Turns the widgets of a window into rigid bodies that fall, tumble and come to rest."
    # shellcheck disable=SC2086
    run $environment -- a.ui b.ui
    says "bad argument under $environment" "velmora: unexpected argument 'b.ui'; see 'velmora --help'"
    # shellcheck disable=SC2086
    run $environment -- "$tmp/empty.ui"
    says "empty form under $environment" "velmora: $tmp/empty.ui: the file is empty"
done

[ $failures = 0 ] || exit 1
echo "language: Italian under LANG=it_IT.UTF-8, English under C, de_DE, en_US, LANGUAGE=en:it and LC_ALL=C"
