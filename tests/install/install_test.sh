#!/usr/bin/env bash
# Installs the build with DESTDIR into a temporary root and runs the
# installed system from there alone.
#
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
BUILD_DIR=$(cd "$1" && pwd)
SOURCE_DIR=$(cd "$2" && pwd)
ROOT=$(mktemp -d "${TMPDIR:-/tmp}/pathwise-install.XXXXXX")
WORK=$ROOT/work
mkdir -p "$WORK"
source "$(dirname "$0")/installed_system.sh"
trap 'stop_programs; rm -rf "$ROOT"' EXIT

DESTDIR=$ROOT cmake --install "$BUILD_DIR" --prefix /usr > "$WORK/install.log" ||
    fail "cmake --install: $(cat "$WORK/install.log")"
check_layout
check_self_contained
build_library_client
run_system
echo "the installed system runs from $ROOT/usr alone"
