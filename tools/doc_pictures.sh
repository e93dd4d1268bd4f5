#!/usr/bin/env bash
# Makes the pictures of docs/ anew from a built tree, each under a virtual
# display of its own (tools/screenshot.sh):
#   demo-outline.png  what scripts/demo shows: the tracker following the viewer
#   demo-levels.png   the outline at level 2, one node opened, context strings
#                     shown, colours off
#   demo-system.png   scripts/system, a topic with a picture shown from the
#                     outline, the outline placed right of the viewer
#   about-box.png     the About box
#   results-window.png  three topics added with Insert, in the results
#                     window above the outline, sorted alphabetically
#   display-options.png the display options with a wider indent and row
#                     spacing, which the outline shows while the dialog is open
#   picture-bar.png   a demo picture in the image viewer, magnified three times, with
#                     its control bar, from the word processor's picture step
#   contents-pane.png the viewer's Contents pane on the workshop-style fixture
#                     project, its books opened
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${PATHWISE_BUILD_DIR:-build}/bin"
steps=$(mktemp)
settings=$(mktemp -d)
trap 'rm -rf "$steps" "$settings"' EXIT
export SCREEN_SIZE=1024x768
# Settings of their own, fresh for each picture: the user's stay untouched.
export PATHWISE_SETTINGS_DIR="$settings"
fresh() { rm -f "$settings"/*; }

fresh
DEMO_PICTURE=docs/demo-outline.png bash tools/show_demo.sh

# Level 2; a click on the node picture of "Running the setup program" (row 8,
# level 2: x below 2 x 12 + 20); context strings; the system's colours.
fresh
printf '%s\n' "key @TrackerMain 2" "click @TrackerMain 30 150" "key @TrackerMain E" \
    "command @TrackerMain 143" > "$steps"
SCREENSHOT_STEPS="$steps" bash tools/screenshot.sh docs/demo-levels.png \
    "$bin/pathwise" examples/demo/DEMO.HLP

# The outline walks to "A tour of the main window" (Ctrl+Down three times to
# "Getting started", Ctrl+Right to its first topic), Enter shows it in the
# viewer, R places the outline beside the viewer.
fresh
printf '%s\n' "key @TrackerMain Ctrl+Down" "key @TrackerMain Ctrl+Down" "key @TrackerMain Ctrl+Down" \
    "key @TrackerMain Ctrl+Right" "key @TrackerMain Enter" "key @TrackerMain R" > "$steps"
SCREENSHOT_STEPS="$steps" bash tools/screenshot.sh docs/demo-system.png bash scripts/system

fresh
printf '%s\n' "command @TrackerMain 122" > "$steps"
SCREENSHOT_STEPS="$steps" bash tools/screenshot.sh docs/about-box.png \
    "$bin/pathwise" examples/demo/DEMO.HLP

fresh
printf '%s\n' "key @TrackerMain Down" "key @TrackerMain Insert" "key @TrackerMain Down" \
    "key @TrackerMain Down" "key @TrackerMain Insert" "key @TrackerMain End" \
    "key @TrackerMain Insert" "command @TrackerChild 127" > "$steps"
SCREENSHOT_STEPS="$steps" bash tools/screenshot.sh docs/results-window.png \
    "$bin/pathwise" examples/demo/DEMO.HLP

# The dialog stays open until the picture is taken, so the demo's project
# file is not written.
fresh
printf '%s\n' "key @TrackerMain Down" "command @TrackerMain 23" "scroll @Dialog:201 PAGEDOWN 0" \
    "settext @Dialog:204 22" "select @Dialog:205 2" > "$steps"
SCREENSHOT_STEPS="$steps" bash tools/screenshot.sh docs/display-options.png \
    "$bin/pathwise" examples/demo/DEMO.HLP

# A picture of the demo in the image viewer with the library's control bar,
# as the word processor's picture step shows it, magnified three times (the
# bar's 3X once it has shown a moment).
fresh
printf '%s\n' "wait Dialog WinGIFControl" "wait NoSuchWindow --timeout=700" "press @Dialog:102" \
    > "$steps"
SCREENSHOT_STEPS="$steps" bash tools/screenshot.sh docs/picture-bar.png \
    "$bin/wordproc" picture examples/demo/LOAF.PNG

# The viewer on the workshop-style project: Ctrl+T opens the Contents pane
# (posted: the pane is modal), Enter opens the first book, then the book
# "Tools" (the third row) is opened too.
fresh
printf '%s\n' "key @MS_WINHELP Ctrl+T --post" "wait WinHelpContents" "key @WinHelpContents Enter" \
    "select @WinHelpContents:101 2" "key @WinHelpContents Enter" > "$steps"
SCREEN_SIZE=640x460 SCREENSHOT_STEPS="$steps" bash tools/screenshot.sh docs/contents-pane.png \
    "$bin/winhelp" tests/fixtures/kestrel/KESTREL.HLP
