#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the API documentation again in a fresh folder, strictly (any doxygen warning, a script left
# in a page or a link to no page fails), and compares it with the build folder's, byte for byte:
# made elsewhere, it must be the same, pages and Qt help file alike.
#   api_docs.sh BUILT FOLDER SCRIPT COMMAND...
# COMMAND is cmake with the documentation's settings, to which -DOUTPUT=FOLDER -DSTRICT=ON
# -P SCRIPT are added.
set -euo pipefail
built=$1 folder=$2 script=$3
shift 3
rm -rf "$folder"
mkdir -p "$folder"
"$@" -DOUTPUT="$folder" -DSTRICT=ON -P "$script"
if ! diff -r "$built/html" "$folder/html" >"$folder/diff" ||
    ! cmp "$built/velmora.qch" "$folder/velmora.qch"; then
    head -50 "$folder/diff" >&2
    echo "api_docs: made again in $folder, the documentation differs from $built's: it is not" \
        "reproducible, or the build is out of date" >&2
    exit 1
fi
echo "api_docs: $(ls "$folder/html" | wc -l) files and velmora.qch, without a warning or a" \
    "script, the same bytes as the build's"
