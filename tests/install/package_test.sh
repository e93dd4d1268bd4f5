#!/usr/bin/env bash
# Makes the Debian package, checks that it depends on the packages of the
# libraries its programs link against, unpacks it into a temporary root and
# runs the packaged system from there alone.
#
#   package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
BUILD_DIR=$(cd "$1" && pwd)
SOURCE_DIR=$(cd "$2" && pwd)
ROOT=$(mktemp -d "${TMPDIR:-/tmp}/pathwise-package.XXXXXX")
WORK=$ROOT/work
mkdir -p "$WORK"
source "$(dirname "$0")/installed_system.sh"
trap 'stop_programs; rm -rf "$ROOT"' EXIT

cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$WORK/package" > "$WORK/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$WORK/cpack.log")"
package=$(find "$WORK/package" -maxdepth 1 -name 'pathwise_*.deb')
[ -f "$package" ] || fail "no package: $(cat "$WORK/cpack.log")"
dpkg-deb -x "$package" "$ROOT"

# The Debian package of a library a program or library of the package needs.
package_of() { # PATH
    local owner
    owner=$(dpkg-query -S "$1" 2> /dev/null || dpkg-query -S "/usr$1" 2> /dev/null) ||
        fail "no package holds $1"
    echo "${owner%%:*}"
}

# Every library the packaged files link against, outside the package, comes
# from a package that the package depends on.
depends=$(dpkg-deb -f "$package" Depends)
while IFS= read -r file; do
    while read -r name arrow path _; do
        [ "$arrow" = "=>" ] || continue
        case "$path" in
            "$ROOT"/*) continue ;;
            /*) ;;
            *) fail "$file: $name not found" ;;
        esac
        needed=$(package_of "$path")
        [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] ||
            fail "$file needs $name of $needed; the package depends on: $depends"
    done < <(installed ldd "$file" | grep -F -f <(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1 =>/p'))
done < <(elf_files)

check_layout
check_self_contained
build_library_client
run_system
echo "the package depends on: $depends"
