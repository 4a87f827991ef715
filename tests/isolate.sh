#!/bin/sh
# Runs one test with a home, a runtime folder and a temporary folder of its
# own, so that nothing reaches the real home and no two tests meet (a copy of
# the program keeps a lock in each of them); all are removed afterwards.
scratch=$(mktemp -d) || exit 1
mkdir -m 700 "$scratch/home" "$scratch/runtime" "$scratch/tmp"
HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp" "$@"
status=$?
rm -rf "$scratch"
exit $status
