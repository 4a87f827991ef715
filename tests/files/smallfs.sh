#!/bin/sh
# Runs a command with a small file system of its own, 64 KiB and empty, whose
# folder VOREL_SMALL_FILESYSTEM names: a tmpfs in a mount namespace of the
# command's, gone with it. Where no such file system can be made (not root),
# exits 77, which the test counts as skipped.
#
#   smallfs.sh COMMAND [ARGUMENTS...]

if ! unshare --mount --propagation private true 2>/dev/null; then
    echo "smallfs.sh: this machine gives no mount namespace" >&2
    exit 77
fi
folder=$(mktemp -d) || exit 1
unshare --mount --propagation private sh -c \
    'mount -t tmpfs -o size=64k,mode=0700 tmpfs "$0" || exit 77
     VOREL_SMALL_FILESYSTEM="$0" exec "$@"' "$folder" "$@"
status=$?
rmdir "$folder"
exit $status
