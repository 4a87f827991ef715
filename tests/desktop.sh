#!/bin/sh
# Runs a command on a desktop of its own, started here and stopped afterwards
# by process id; every server gets its own display, socket and bus.
#
#   desktop.sh KIND COMMAND [ARGUMENTS...]
#
# KIND is one of
#   x11      an X server (Xvfb) and nothing else
#   mutter   Xvfb with GNOME's window manager, under a session bus
#   openbox  Xvfb with openbox, under a session bus
#   xfwm4    Xvfb with Xfce's window manager (no compositor), under a
#            session bus
#   kwin     Xvfb with KDE's window manager (kwin_x11, no compositor), under
#            a session bus
#   weston   weston's headless Wayland compositor (QT_QPA_PLATFORM=wayland)
#   kwin-wayland
#            KDE's compositor with its virtual back end, on Wayland only,
#            under a session bus (QT_QPA_PLATFORM=wayland)
#   mutter-wayland
#            GNOME's compositor, headless, on Wayland only, under a session
#            bus (QT_QPA_PLATFORM=wayland)
#   atspi    Xvfb with mutter under a session bus, and the accessibility
#            bus as a desktop starts it (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
#   orca     the atspi desktop with the Orca screen reader speaking through
#            speech-dispatcher and eSpeak NG to no sound device; what Orca
#            says goes to its debug log, VOREL_ORCA_LOG (the "SPEECH OUTPUT:"
#            lines)
#
# The command's exit status is this script's.

kind=$1
shift
scratch=$(mktemp -d) || exit 1
pids=""

stop() {
    for pid in $pids; do
        kill "$pid" 2>/dev/null
    done
    for pid in $pids; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to a minute for a condition (a shell command) to hold: a server
# starts within a second, unless the machine is busy with other tests.
await() {
    tries=0
    until eval "$1"; do
        tries=$((tries + 1))
        if [ "$tries" -ge 1200 ]; then
            echo "desktop.sh: $2 did not come up" >&2
            exit 1
        fi
        sleep 0.05
    done
}

start_x() {
    # -displayfd writes the number of a display that was free.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    pids="$! $pids"
    await '[ -s "$scratch/display" ]' "Xvfb"
    DISPLAY=:$(cat "$scratch/display")
    export DISPLAY
    unset WAYLAND_DISPLAY
}

start_bus() {
    dbus-daemon --session --nofork --print-address=3 3>"$scratch/bus" 2>"$scratch/bus.log" &
    pids="$! $pids"
    await '[ -s "$scratch/bus" ]' "the session bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# A window manager says it is there through _NET_SUPPORTING_WM_CHECK.
await_window_manager() {
    await 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' "$1"
}

# Speech goes to libao's null device: speech-dispatcher with a configuration
# of its own on a socket of its own, and a home of the desktop's own for
# libao's settings and Orca's.
start_orca() {
    mkdir -p "$scratch/home" "$scratch/speech"
    HOME=$scratch/home
    export HOME
    echo "default_driver=null" >"$HOME/.libao"
    cp -r /etc/speech-dispatcher/. "$scratch/speech/"
    sed -i 's/^#* *AudioOutputMethod .*/AudioOutputMethod "libao"/' "$scratch/speech/speechd.conf"
    speech-dispatcher --run-single --config-dir "$scratch/speech" --communication-method unix_socket \
        --socket-path "$scratch/speech.sock" --timeout 0 --log-dir "$scratch" >"$scratch/speech.log" 2>&1 &
    pids="$! $pids"
    await '[ -S "$scratch/speech.sock" ]' "speech-dispatcher"
    SPEECHD_ADDRESS=unix_socket:$scratch/speech.sock
    VOREL_ORCA_LOG=$scratch/orca-debug.log
    export SPEECHD_ADDRESS VOREL_ORCA_LOG
    /usr/bin/python3 "$(dirname "$0")/shell/orca_screenreader.py" "$scratch/orca" "$VOREL_ORCA_LOG" \
        >"$scratch/orca.log" 2>&1 &
    pids="$! $pids"
    await 'grep -q "SPEECH OUTPUT:" "$VOREL_ORCA_LOG" 2>/dev/null' "Orca"
}

case $kind in
x11)
    start_x
    ;;
mutter)
    start_x
    start_bus
    mutter --x11 --replace --sm-disable >"$scratch/mutter.log" 2>&1 &
    pids="$! $pids"
    await_window_manager mutter
    ;;
openbox)
    start_x
    start_bus
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    pids="$! $pids"
    await_window_manager openbox
    ;;
xfwm4)
    start_x
    start_bus
    xfwm4 --compositor=off --sm-client-disable >"$scratch/xfwm4.log" 2>&1 &
    pids="$! $pids"
    await_window_manager xfwm4
    ;;
kwin)
    start_x
    start_bus
    # No compositor: Xvfb has no OpenGL to compose with.
    KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb kwin_x11 --replace >"$scratch/kwin.log" 2>&1 &
    pids="$! $pids"
    await_window_manager kwin
    ;;
weston)
    : "${XDG_RUNTIME_DIR:?weston needs a runtime folder}"
    socket=vorel-weston-$$
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$scratch/weston.log" 2>&1 &
    pids="$! $pids"
    await '[ -S "$XDG_RUNTIME_DIR/$socket" ]' "weston"
    WAYLAND_DISPLAY=$socket
    QT_QPA_PLATFORM=wayland
    export WAYLAND_DISPLAY QT_QPA_PLATFORM
    unset DISPLAY
    ;;
kwin-wayland)
    : "${XDG_RUNTIME_DIR:?kwin needs a runtime folder}"
    unset DISPLAY
    start_bus
    socket=vorel-kwin-$$
    # A copy of KWin: the installed program carries a file capability that a
    # container may refuse to run. Its Qt platform plugin loads only into a
    # program of that name.
    mkdir "$scratch/kwin"
    cp "$(command -v kwin_wayland)" "$scratch/kwin/kwin_wayland"
    "$scratch/kwin/kwin_wayland" --virtual --width 1280 --height 1024 --socket "$socket" --no-lockscreen \
        --no-global-shortcuts >"$scratch/kwin.log" 2>&1 &
    pids="$! $pids"
    await '[ -S "$XDG_RUNTIME_DIR/$socket" ]' "kwin"
    WAYLAND_DISPLAY=$socket
    QT_QPA_PLATFORM=wayland
    export WAYLAND_DISPLAY QT_QPA_PLATFORM
    ;;
mutter-wayland)
    : "${XDG_RUNTIME_DIR:?mutter needs a runtime folder}"
    unset DISPLAY
    start_bus
    socket=vorel-mutter-$$
    mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024 --wayland-display="$socket" \
        >"$scratch/mutter.log" 2>&1 &
    pids="$! $pids"
    await '[ -S "$XDG_RUNTIME_DIR/$socket" ]' "mutter"
    WAYLAND_DISPLAY=$socket
    QT_QPA_PLATFORM=wayland
    export WAYLAND_DISPLAY QT_QPA_PLATFORM
    ;;
atspi | orca)
    start_x
    start_bus
    # The session bus starts the accessibility bus on the first request, as
    # on a desktop; both go with the session bus.
    await 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1' "the accessibility bus"
    mutter --x11 --replace --sm-disable >"$scratch/mutter.log" 2>&1 &
    pids="$! $pids"
    await_window_manager mutter
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON
    [ "$kind" = orca ] && start_orca
    ;;
*)
    echo "desktop.sh: no desktop called '$kind'" >&2
    exit 2
    ;;
esac

"$@"
