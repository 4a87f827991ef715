#!/bin/sh
# Runs one test with a home and a runtime folder of its own, so that nothing
# reaches the real home; both are removed afterwards.
scratch=$(mktemp -d) || exit 1
mkdir -m 700 "$scratch/home" "$scratch/runtime"
HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" "$@"
status=$?
rm -rf "$scratch"
exit $status
