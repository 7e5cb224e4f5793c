# SPDX-License-Identifier: MIT
# Sourced by the scripts of this folder that start the program and expect it to stay up:
#   expect_running NAME PID ERR   ends the program PID, which is still running as it should; or,
#                                 if it has ended by itself, tells the script's `fail` so, with
#                                 NAME, its exit status and what it wrote to stderr (file ERR)
expect_running() {
    local name=$1 pid=$2 err=$3 status=0
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    else
        wait "$pid" || status=$?
        fail "$name: ended by itself, status $status: $(cat "$err")"
    fi
}
