#!/usr/bin/env bash
# Opens the demo help project from a built tree (scripts/demo builds it
# first): the tracker starts the help viewer on examples/demo/DEMO.HLP and
# follows it. With a display the two open there; without one they run under
# a virtual X display and a picture of the screen is saved instead, to
# DEMO_PICTURE (default demo-outline.png, at the top of the repository).
set -euo pipefail
cd "$(dirname "$0")/.."

program="${PATHWISE_BUILD_DIR:-build}/bin/pathwise"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" examples/demo/DEMO.HLP
fi
SCREEN_SIZE=${SCREEN_SIZE:-1024x768} \
    bash tools/screenshot.sh "${DEMO_PICTURE:-demo-outline.png}" "$program" examples/demo/DEMO.HLP
