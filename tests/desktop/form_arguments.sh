#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `velmora FORM.ui` with forms it must refuse: each gives exactly one line on stderr,
# "velmora: FORM.ui: why", nothing on stdout, and exit status 2, with no display at all (the form
# is judged before the display is looked for) or, for what only the loader can tell, offscreen.
# A form that loads with parts left out names each on stderr and runs.
#   form_arguments.sh PATH/TO/velmora
set -euo pipefail
velmora=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "form-arguments: $*" >&2; failures=$((failures + 1)); }
source "$(dirname "$0")/expect_running.sh"

form() { # FILE BODY [TAIL] [ROOT]: a form of class ROOT (QWidget) around BODY
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0">\n <class>Form</class>\n <widget class="%s" name="Form">\n%s\n </widget>\n%s\n</ui>\n' \
        "${4:-QWidget}" "$2" "${3:-}" >"$1"
}
mkdir "$tmp/folder.ui"
printf 'hello, world\n' >"$tmp/text.ui"
form "$tmp/loop.ui" '' '<customwidgets><customwidget><class>Loop</class><extends>Loop</extends></customwidget></customwidgets>' Loop
form "$tmp/huge.ui" '<property name="minimumSize"><size><width>9000</width><height>10</height></size></property>'
form "$tmp/deep.ui" "$(for i in $(seq 70); do printf '<widget class="QWidget">'; done; for i in $(seq 70); do printf '</widget>'; done)"
mkfifo "$tmp/pipe.ui"

# NAME PHRASE PLATFORM FILE [ARG...]: runs velmora ARGS (default: FILE); PHRASE is an extended
# regular expression for what follows "velmora: FILE: "; PLATFORM "none" runs with no display,
# else QT_QPA_PLATFORM=PLATFORM.
refused() {
    local name=$1 phrase=$2 platform=$3 file=$4 status=0
    shift 4
    [ $# -gt 0 ] || set -- "$file"
    if [ "$platform" = none ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
            timeout 20 "$velmora" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
    else
        XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=$platform timeout 20 "$velmora" "$@" \
            >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
    fi
    [ "$status" = 2 ] || fail "$name: exit status $status, not 2"
    [ ! -s "$tmp/out" ] || fail "$name: stdout is '$(cat "$tmp/out")'"
    [ "$(wc -l <"$tmp/err")" = 1 ] || fail "$name: stderr has $(wc -l <"$tmp/err") lines: $(cat "$tmp/err")"
    local line
    line=$(head -n 1 "$tmp/err")
    [[ $line == "velmora: $file: "* ]] || fail "$name: stderr '$line' does not start 'velmora: $file: '"
    grep -Eqx -- "velmora: .*: $phrase" "$tmp/err" || fail "$name: stderr '$line' is not like '$phrase'"
}

refused missing 'No such file or directory' none "$tmp/none.ui"
refused "a directory" 'Is a directory' none "$tmp/folder.ui"
refused "not XML" '.+' none "$tmp/text.ui"
refused "a custom widget that extends itself" '.*extends itself.*' none "$tmp/loop.ui"
refused "widgets nested too deep" '.+' none "$tmp/deep.ui"
refused "a pipe" 'not a regular file' none "$tmp/pipe.ui"
refused "a relative path, as given" 'No such file or directory' none none.ui
refused "Qt's options around it" 'No such file or directory' none "$tmp/none.ui" -style fusion "$tmp/none.ui" -reverse
refused "too large to show, told after the loader" '.*pixels.*' offscreen "$tmp/huge.ui"

# A form whose parts the loader leaves out: one line each, "FILE: line N: what", and it runs.
form "$tmp/partial.ui" '  <property name="noSuchProperty"><number>3</number></property>
  <widget class="QLabel" name="label"/>'
XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=offscreen "$velmora" "$tmp/partial.ui" >"$tmp/out" 2>"$tmp/err" </dev/null &
pid=$!
# Until it has told what it left out (written once the form is loaded, before it is shown) or
# has ended: however long a loaded machine takes, within the test's own timeout.
until grep -q "^$tmp/partial.ui: line " "$tmp/err" 2>/dev/null; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
# Still running a moment later: it went on to show the form rather than end.
sleep 0.3
expect_running partial "$pid" "$tmp/err"
# The offscreen platform adds notes of its own limits.
grep -v '^This plugin does not support' "$tmp/err" >"$tmp/told" || true
grep -Eqx -- "$tmp/partial.ui: line 5: .*noSuchProperty.*" "$tmp/told" &&
    [ "$(wc -l <"$tmp/told")" = 1 ] || fail "partial: stderr is '$(cat "$tmp/err")', not one line for line 5"

[ $failures = 0 ] || exit 1
echo "form-arguments: refused forms told on one line with status 2; a partial form named what it left out and ran"
