#!/usr/bin/env bash
# Builds the Debian packages as Debian builds them (dpkg-buildpackage) in a
# clean copy of the source tree, unpacks them into a scratch root and runs
# the packaged system from there alone. Skipped (77) where the packaging
# tools are missing.
#
#   debian_package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
BUILD_DIR=$(cd "$1" && pwd)
SOURCE_DIR=$(cd "$2" && pwd)

for tool in dpkg-buildpackage dh dpkg-deb dpkg-architecture; do
    if ! command -v "$tool" > /dev/null; then
        echo "SKIP: no $tool here (scripts/setup installs dpkg-dev and debhelper)"
        exit 77
    fi
done

# The copy lies at the same place at every run, so the compiler cache knows
# its objects again (the package build's flags name the folder).
STAGE=$BUILD_DIR/debian-package
COPY=$STAGE/pathwise
# The packages stay in $STAGE (for lintian, for a look) until the next run.
mkdir -p "$COPY"
if git -C "$SOURCE_DIR" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    # The tracked files as they are now, nothing the build or an editor left.
    (cd "$SOURCE_DIR" && git ls-files -z --cached | while IFS= read -r -d '' file; do
        [ -e "$file" ] && printf '%s\0' "$file"
    done | tar --null -T - -cf -) | tar -xf - -C "$COPY"
else
    tar -C "$SOURCE_DIR" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$COPY"
fi

if command -v ccache > /dev/null; then
    # debhelper gives the build a HOME of its own; keep the user's cache.
    CCACHE_DIR=$(ccache -k cache_dir)
    export CCACHE_DIR
fi
echo "building the packages in $COPY"
(cd "$COPY" && DEB_BUILD_OPTIONS="parallel=2 ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage -us -uc -b > "$STAGE/build.log" 2>&1) || {
    tail -n 60 "$STAGE/build.log" >&2
    echo "FAIL: dpkg-buildpackage, see $STAGE/build.log" >&2
    exit 1
}

ROOT=$(mktemp -d "${TMPDIR:-/tmp}/pathwise-debian.XXXXXX")
WORK=$ROOT/work
mkdir -p "$WORK"
LIB_DIR=lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
MAN_SUFFIX=.gz
# A file naming the copy or its build folder would name a tree that is gone.
BUILD_DIR=$COPY/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)
SOURCE_DIR=$COPY
source "$(dirname "$0")/installed_system.sh"
trap 'stop_programs; rm -rf "$ROOT"' EXIT

packages=()
for name in pathwise liblodestar1 liblodestar-dev; do
    package=$(find "$STAGE" -maxdepth 1 -name "${name}_*.deb")
    [ -f "$package" ] || fail "no package $name"
    dpkg-deb -x "$package" "$ROOT"
    packages+=("$package")
done

# The programs depend on the library of their own version, and every library
# the packaged files link against, outside the packages, comes from a package
# that one of them depends on.
depends=$(for package in "${packages[@]}"; do dpkg-deb -f "$package" Depends; echo ,; done | tr '\n' ' ')
version=$(dpkg-deb -f "${packages[0]}" Version)
[[ "$(dpkg-deb -f "${packages[0]}" Depends)" == *"liblodestar1 (= $version)"* ]] ||
    fail "pathwise does not depend on liblodestar1 (= $version)"
package_of() { # PATH
    local owner
    owner=$(dpkg-query -S "$1" 2> /dev/null || dpkg-query -S "/usr$1" 2> /dev/null) ||
        fail "no package holds $1"
    echo "${owner%%:*}"
}
while IFS= read -r file; do
    while read -r name arrow path _; do
        [ "$arrow" = "=>" ] || continue
        case "$path" in
            "$ROOT"/*) continue ;;
            /*) ;;
            *) fail "$file: $name not found" ;;
        esac
        needed=$(package_of "$path")
        [[ ", $depends" == *", $needed "* || ", $depends" == *", $needed,"* ]] ||
            fail "$file needs $name of $needed; the packages depend on: $depends"
    done < <(installed ldd "$file" | grep -F -f <(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1 =>/p'))
done < <(elf_files)

check_layout
check_self_contained
build_library_client
run_system
# The packages stay in $STAGE (for lintian, for a look) until the next run.
echo "the Debian packages run from $ROOT/usr alone"
