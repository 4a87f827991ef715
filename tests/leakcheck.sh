#!/bin/sh
# Runs a test of the sanitizer build with a leak planted in it
# (VOREL_PLANT_LEAK, tests/support/plantedleak.cpp) and passes only when the
# leak checker fails the run for that leak.
#
#   leakcheck.sh COMMAND [ARGUMENTS...]

output=$(VOREL_PLANT_LEAK=1 "$@" 2>&1)
status=$?
if [ "$status" -ne 0 ] \
    && printf '%s\n' "$output" | grep -q "ERROR: LeakSanitizer: detected memory leaks" \
    && printf '%s\n' "$output" | grep -q "in .*plantedLeak"; then
    echo "leakcheck.sh: the planted leak failed the run (exit status $status), as it must"
    exit 0
fi
printf '%s\n' "$output"
echo "leakcheck.sh: the planted leak went unreported (exit status $status)" >&2
exit 1
