#!/bin/sh
# Runs one test with a home, a runtime folder and a temporary folder of its
# own, so that nothing reaches the real home and no two tests meet (a copy of
# the program keeps a lock in each of them); all are removed afterwards.
# Every XDG variable of the caller's session is left out (its config and
# cache folders would be shared by every test, its desktop name would pick
# a platform theme): each folder is then the one under the test's own home.
scratch=$(mktemp -d) || exit 1
mkdir -m 700 "$scratch/home" "$scratch/runtime" "$scratch/tmp"
for name in $(env | sed -n 's/^\(XDG_[A-Za-z0-9_]*\)=.*/\1/p'); do
    unset "$name"
done
HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp" "$@"
status=$?
rm -rf "$scratch"
exit $status
