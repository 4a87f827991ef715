#!/bin/sh
# The manual page renders cleanly at 80 columns, as man shows it in a
# terminal of that width and as lintian checks it: no warning from groff, no
# line wider than the terminal, and a footer whose parts stand apart.
#
#   manpage.sh PAGE
set -eu
page=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export LC_ALL=C.UTF-8 MANWIDTH=80 MANROFFSEQ=''

man --warnings -E UTF-8 -l -Tutf8 -Z "$page" >/dev/null 2>"$scratch/warnings"
if [ -s "$scratch/warnings" ]; then
    echo "groff warns:"; cat "$scratch/warnings"; exit 1
fi

man -E UTF-8 -l "$page" >"$scratch/shown" 2>/dev/null
width=$(wc -L <"$scratch/shown")
if [ "$width" -gt 80 ]; then
    echo "a line is $width columns wide:"; awk 'length($0) > 80' "$scratch/shown"; exit 1
fi

# The footer: the source and the date of the .TH line, each whole, with
# room between them and before the title.
th=$(grep -m1 '^\.TH' "$page")
date=$(printf '%s\n' "$th" | cut -d'"' -f2)
source=$(printf '%s\n' "$th" | cut -d'"' -f4)
footer=$(grep -v '^[[:space:]]*$' "$scratch/shown" | tail -n 1)
case "$footer" in
"$source "*" $date "*) ;;
*) echo "the footer runs its parts together: $footer"; exit 1 ;;
esac
echo "the manual page renders cleanly at 80 columns"
