#!/bin/sh
# Makes the Debian package of a build tree, checks it with lintian and the
# desktop validators, unpacks it into a fresh folder and starts the unpacked
# program offscreen. Usage: test-package.sh BUILD_DIR
set -eu
build=$1
app_id=com.halvexsoftwares.VorelBiorhythm
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Depends

if ! lintian --fail-on error "$deb" >"$scratch/lintian.txt" 2>&1; then
    cat "$scratch/lintian.txt"
    exit 1
fi
grep -v 'running with root privileges' "$scratch/lintian.txt" || true

dpkg -x "$deb" "$scratch/root"
share=$scratch/root/usr/share
desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"
for size in 16 32 48 64 128 256; do
    test -s "$share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
test -s "$share/icons/hicolor/scalable/apps/$app_id.svg"
test -s "$share/man/man1/vorel-biorhythm.1.gz"

# The unpacked program starts: its first run writes the reminder's settings,
# and it is still there, waiting in its entry window.
QT_QPA_PLATFORM=offscreen "$scratch/root/usr/bin/vorel-biorhythm" &
pid=$!
tries=0
until [ -s "$HOME/.config/vorel-biorhythm/vorel-biorhythm.ini" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 $pid 2>/dev/null; then
        echo "the unpacked program did not start"
        kill $pid 2>/dev/null || true
        exit 1
    fi
    sleep 0.1
done
sleep 0.5
kill -0 $pid
kill $pid
wait $pid || true
echo "the unpacked program started"
