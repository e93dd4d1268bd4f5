#!/usr/bin/env bash
# Makes a PNG of a program's window under a virtual X display.
#
#   tools/screenshot.sh OUTPUT.png PROGRAM [ARGUMENTS...]
#
# The program runs under Xvfb on a desktop of its own. The Qt host saves the
# picture itself once the window has been painted (PATHWISE_SCREENSHOT); the
# script waits for the file and then ends the program and the display.
# SCREEN_SIZE (default 640x420) sets the size of the virtual screen.
# SCREENSHOT_DELAY_MS holds the picture back that long after the first paint
# (for a program that starts others, such as scripts/system).
# SCREENSHOT_STEPS names a file of deskctl commands (one per line, e.g.
# "key @TrackerMain 2") run in the program before the picture is taken.
# SCREENSHOT_WINDOWS names a file that receives the desktop's window list
# (deskctl windows) as it was when the picture had been made.
# A small window manager (openbox, when installed) gives the windows their
# title bars, so the captions show in the picture.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 OUTPUT.png PROGRAM [ARGUMENTS...]" >&2
    exit 2
fi
output=$(realpath -m "$1")
shift
command -v Xvfb >/dev/null || { echo "screenshot: Xvfb is missing (scripts/setup)" >&2; exit 1; }

display=""
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        display=$n
        break
    fi
done
[ -n "$display" ] || { echo "screenshot: no free display number" >&2; exit 1; }

desktop=$(mktemp -d)
# A runtime folder of the virtual display's own, as Qt wants one.
runtime=$(mktemp -d)
xvfb_pid=""
wm_pid=""
program_pid=""
# Every step runs whatever the one before it answered (a killed program's
# status is not an error here), and the script keeps its own exit status.
cleanup() {
    local status=$?
    if [ -n "$program_pid" ]; then
        # The program's group: the programs it started (the help viewer) too.
        kill -- "-$program_pid" 2>/dev/null || kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$desktop" "$runtime"
    exit "$status"
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 "${SCREEN_SIZE:-640x420}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
done
if command -v openbox >/dev/null; then
    DISPLAY=":$display" openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    sleep 0.5
fi

rm -f "$output"
delay="${SCREENSHOT_DELAY_MS:-}"
[ -n "${SCREENSHOT_STEPS:-}" ] && delay=5000
DISPLAY=":$display" XDG_RUNTIME_DIR="$runtime" PATHWISE_DESKTOP="$desktop" PATHWISE_SCREENSHOT="$output" \
    PATHWISE_SCREENSHOT_DELAY_MS="$delay" QT_QPA_PLATFORM=xcb setsid "$@" &
program_pid=$!

deskctl="$(dirname "$1")/deskctl"
[ -x "$deskctl" ] || deskctl="${PATHWISE_BUILD_DIR:-build}/bin/deskctl"
if [ -n "${SCREENSHOT_STEPS:-}" ]; then
    sleep 1
    while read -r step; do
        [ -z "$step" ] && continue
        # shellcheck disable=SC2086
        PATHWISE_DESKTOP="$desktop" "$deskctl" $step >/dev/null || true
        sleep 0.2
    done < "$SCREENSHOT_STEPS"
fi

for _ in $(seq 1 200); do
    [ -s "$output" ] && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done

if [ ! -s "$output" ]; then
    echo "screenshot: no picture was made" >&2
    exit 1
fi
if [ -n "${SCREENSHOT_WINDOWS:-}" ]; then
    PATHWISE_DESKTOP="$desktop" "$deskctl" windows > "$SCREENSHOT_WINDOWS"
fi
echo "$output"
