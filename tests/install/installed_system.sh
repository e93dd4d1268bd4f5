# Checks of an installed tree, shared by the install and the package tests.
# Set ROOT (the folder that holds usr/), WORK (an empty folder of the test's
# own), SOURCE_DIR and BUILD_DIR, source this file, then call the checks.
#
# The installed programs run with nothing but the environment below: no
# variable names the build or the source tree, PATH holds only the system's
# folders, and the current folder is the test's own.

PREFIX_DIR=usr
# The library folder under the prefix: lib, or the multiarch folder of a
# Debian package (lib/x86_64-linux-gnu).
LIB_DIR=${LIB_DIR:-lib}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix() {
    echo "$ROOT/$PREFIX_DIR"
}

# A user's environment on a desktop of the test's own, headless.
USER_ENVIRONMENT=(
    HOME="$WORK/home"
    PATH=/usr/bin:/bin
    PATHWISE_HOST=headless
    PATHWISE_DESKTOP="$WORK/desktop"
    PATHWISE_SETTINGS_DIR="$WORK/settings"
)
mkdir -p "$WORK/home" "$WORK/settings"
cd "$WORK"

installed() {
    env -i "${USER_ENVIRONMENT[@]}" "$@"
}

deskctl() {
    installed "$(prefix)/bin/deskctl" "$@"
}

# Polls a condition (a command) for up to 15 seconds.
eventually() {
    local tries=150
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

paint_shows() { # HWND TEXT
    deskctl paint "$1" | grep -qF "\"$2\""
}

title_is() { # HWND TITLE
    [ "$(deskctl title "$1")" = "$2" ]
}

# The background of the row that shows TEXT in the window's last paint.
row_background() { # HWND TEXT
    deskctl paint "$1" | grep -F "\"$2\"" | sed -n 's/.* bg=\([0-9a-f]*\).*/\1/p' | head -n 1
}

is_elf() {
    [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '177ELF' ]
}

elf_files() {
    local file
    while IFS= read -r file; do
        is_elf "$file" && echo "$file"
    done < <(find "$(prefix)" -type f)
}

# ---- the layout: what goes where
check_layout() {
    local p file
    p=$(prefix)
    for file in bin/pathwise bin/winhelp bin/deskctl bin/pathwise-desktopd bin/wingif bin/wordproc; do
        [ -x "$p/$file" ] || fail "no program $file"
    done
    for file in "$LIB_DIR/liblodestar.so" "$LIB_DIR/liblodestar.so.1" include/lodestar.h \
        "$LIB_DIR/pkgconfig/lodestar.pc" share/pathwise/LODESTAR.HLP share/pathwise/LODESTAR.HPJ \
        share/pathwise/demo/DEMO.HLP share/pathwise/demo/DEMO.HPJ share/pathwise/demo/DEMO.KEY \
        "$MAN_DIR/pathwise.1$MAN_SUFFIX" "$MAN_DIR/winhelp.1$MAN_SUFFIX" "$MAN_DIR/deskctl.1$MAN_SUFFIX" \
        "$MAN_DIR/wordproc.1$MAN_SUFFIX" "$MAN_DIR/wingif.1$MAN_SUFFIX" \
        "$MAN_DIR/pathwise-desktopd.1$MAN_SUFFIX"; do
        [ -e "$p/$file" ] || fail "no $file"
    done
    readelf -d "$p/$LIB_DIR/liblodestar.so" | grep -qF 'Library soname: [liblodestar.so.1]' ||
        fail "liblodestar.so has no soname liblodestar.so.1"
    [ "$(readlink "$p/$LIB_DIR/liblodestar.so")" = liblodestar.so.1 ] ||
        fail "liblodestar.so does not lead to the soname"
    check_desktop_entry pathwise.desktop pathwise
    check_desktop_entry pathwise-viewer.desktop winhelp
    if command -v groff > /dev/null; then
        for file in "$p/$MAN_DIR"/*.1$MAN_SUFFIX; do
            [ -z "$(man_source "$file" | groff -man -Tutf8 -ww -z 2>&1)" ] || fail "$file has faults"
        done
    fi
}

# The manual pages: installed as written, or compressed by a package build.
MAN_DIR=share/man/man1
MAN_SUFFIX=${MAN_SUFFIX:-}
man_source() { # FILE
    case "$1" in
        *.gz) gzip -dc "$1" ;;
        *) cat "$1" ;;
    esac
}

# The entry starts a program of the tree and names an icon of the theme.
check_desktop_entry() { # FILE PROGRAM
    local entry icon
    entry=$(prefix)/share/applications/$1
    [ -f "$entry" ] || fail "no desktop entry $1"
    grep -qx "Exec=$2 %f" "$entry" || fail "$1 does not start $2"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    for size in 16 32 48 256; do
        [ -f "$(prefix)/share/icons/hicolor/${size}x$size/apps/$icon.png" ] ||
            fail "no icon $icon at $size"
    done
}

# ---- the tree stands alone: relative RUNPATHs, every library found, no
# file that names the build or the source tree
check_self_contained() {
    local file runpath copy="$WORK/stripped"
    while IFS= read -r file; do
        if readelf -d "$file" | grep -q '(RPATH)'; then
            fail "$file has an RPATH"
        fi
        runpath=$(readelf -d "$file" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
        case "$runpath" in
            '' | '$ORIGIN' | '$ORIGIN/'*) ;;
            *) fail "$file: RUNPATH $runpath" ;;
        esac
        if installed ldd "$file" | grep -q 'not found'; then
            fail "$file: $(installed ldd "$file")"
        fi
        # Debug information names the sources; what the program uses does not.
        strip -o "$copy" "$file"
        if names_tree "$copy"; then
            fail "$file names the build or source tree"
        fi
    done < <(elf_files)
    while IFS= read -r file; do
        if ! is_elf "$file" && names_tree "$file"; then
            fail "$file names the build or source tree"
        fi
    done < <(find "$(prefix)" -type f)
    return 0
}

names_tree() {
    grep -qaF -e "$SOURCE_DIR" -e "$BUILD_DIR" "$1"
}

# ---- a C program built against the installed library with pkg-config
build_library_client() {
    local flags
    flags=$(PKG_CONFIG_PATH="$(prefix)/$LIB_DIR/pkgconfig" PKG_CONFIG_SYSROOT_DIR="$ROOT" \
        pkg-config --cflags --libs lodestar) || fail "pkg-config does not know lodestar"
    # shellcheck disable=SC2086 # the flags are words
    cc -std=c99 -Wall -Wextra -pedantic -Werror -o "$WORK/lodestar_client" \
        "$HERE/lodestar_client.c" $flags -Wl,-rpath,"$(prefix)/$LIB_DIR" ||
        fail "the C program does not build against the installed library"
}

# ---- the installed tracker and viewer on the installed demo
TRACKER_PID=""

stop_programs() {
    if [ -n "$TRACKER_PID" ] && kill -0 "$TRACKER_PID" 2> /dev/null; then
        kill "$TRACKER_PID" 2> /dev/null || true
    fi
    # A viewer the tracker started is no child of ours: close it.
    local viewer
    viewer=$(deskctl find MS_WINHELP 2> /dev/null) && deskctl close "$viewer" > /dev/null 2>&1
    return 0
}

run_system() {
    local p demo selected
    p=$(prefix)
    demo=$p/share/pathwise/demo/DEMO.HLP

    # A program of another folder that loads the library, first on the
    # desktop, starts the installed desktop service through the library.
    local client
    client=$(installed "$WORK/lodestar_client" 2>&1) || fail "the C program failed alone: $client"
    [[ "$client" =~ ^-?[0-9]+$ ]] || fail "the C program alone said: $client"

    env -i "${USER_ENVIRONMENT[@]}" "$p/bin/pathwise" "$demo" > "$WORK/tracker.log" 2>&1 &
    TRACKER_PID=$!

    # The tracker started the viewer beside it on the demo, and both run
    # with the installed library and desktop service.
    deskctl wait TrackerMain --timeout 15000 > /dev/null || fail "no tracker: $(cat "$WORK/tracker.log")"
    eventually title_is @TrackerMain "Tracker: DEMO.HLP" || fail "the tracker does not show the demo"
    eventually paint_shows @MS_WINHELP "Ovenbird Bakery Planner Help" ||
        fail "the viewer does not show the demo"
    eventually paint_shows @TrackerMain "System requirements" || fail "the outline lacks the demo's topics"
    # The selection bar lies on the first topic, shown first.
    selected=$(row_background @TrackerMain "Ovenbird Bakery Planner Help")
    [ -n "$selected" ] || fail "no row in the outline's paint: $(deskctl paint @TrackerMain)"
    [ "$(row_background @TrackerMain "System requirements")" != "$selected" ] ||
        fail "the selection bar is not on one row"

    # The C program shares the library's state with the installed programs:
    # it reads the file the viewer registered, and a topic it reports moves
    # the outline's selection bar.
    client=$(installed "$WORK/lodestar_client" 7) || fail "the C program failed: $client"
    [ "$(echo "$client" | head -n 1)" = "$demo" ] || fail "the C program read: $client"
    reported() {
        installed "$WORK/lodestar_client" 7 > /dev/null &&
            [ "$(row_background @TrackerMain "System requirements")" = "$selected" ]
    }
    eventually reported || fail "the outline does not follow the reported topic"

    # The outline shows its selection in the viewer.
    deskctl key @TrackerMain Enter > /dev/null || fail "no key"
    eventually paint_shows @MS_WINHELP "System requirements" || fail "the viewer did not follow the outline"

    # The tracker's own help, found by its bare name in the installed tree.
    deskctl command @TrackerMain 133 > /dev/null || fail "no command"
    eventually paint_shows @MS_WINHELP "Overview of Pathwise" ||
        fail "the viewer did not find the tracker's help"

    # Closing the tracker closes the viewer it started.
    deskctl close @TrackerMain > /dev/null || fail "cannot close the tracker"
    wait "$TRACKER_PID" || fail "the tracker ended with $?: $(cat "$WORK/tracker.log")"
    TRACKER_PID=""
    viewer_gone() { ! deskctl find MS_WINHELP > /dev/null 2>&1; }
    eventually viewer_gone || fail "the viewer still runs"
}
