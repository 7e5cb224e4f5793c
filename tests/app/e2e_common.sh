# SPDX-License-Identifier: MIT
# Sourced by the end-to-end scripts of this folder once they have set `tag`, `program` and `shots`
# (the folder the screenshots are kept in; empty for a fresh temporary one): makes that folder,
# brings the helpers of scripts/lib/program-on-x.sh (see there), checks for the X tools every
# such script drives the program and judges it with, and points each failure at the screenshots.
shots=${shots:-$(mktemp -d)}
mkdir -p "$shots"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/program-on-x.sh"
need_tools xdotool import compare convert
fail_note="screenshots in $shots"
