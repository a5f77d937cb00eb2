#!/usr/bin/env bash
# Installs what the game needs from Debian's packages, builds it, and plays, packages or tests it.
#   ./dev.sh play      build and start the game
#   ./dev.sh package   build the Debian package build/mirtavo_<version>_<arch>.deb
#   ./dev.sh test      build and run every test, then again under AddressSanitizer and UBSan
# With MIRTAVO_WERROR=ON in the environment (CI sets it), compiler warnings fail the build;
# with MIRTAVO_SANITIZE_RUN=OFF, test leaves out the sanitizer run and the fuzzers.
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libxcb1-dev
    libicu-dev
    fonts-liberation fonts-urw-base35 fonts-dejavu-core
)
# The Debian package: CPack has dpkg-shlibdeps (with file) work out its dependencies.
package_packages=(dpkg-dev file)
# Only the tests need these: install and package checks, a Wayland session (with dbus-x11, whose
# X11 autolaunch of a session bus a silent X display must not hang), the screen reader's
# check through the accessibility bridge and Orca, the windows under a window manager, the
# fuzzers, and the layout and naming checks of CI. clang, its sanitizer runtimes, clang-format
# and clang-tidy are Debian's defaults, which every release has: version 14 on Debian 12, 19 on
# Debian 13.
test_packages=(desktop-file-utils appstream man-db lintian xvfb xdotool openbox imagemagick x11-utils
    weston xwayland qt6-wayland dbus-daemon dbus-x11 at-spi2-core faketime orca
    speech-dispatcher espeak-ng clang libclang-rt-dev clang-format clang-tidy ccache)

install_packages() { # packages...
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc)

# With ccache installed (the tests install it), a source compiled before, in any build folder
# of any clone, is not compiled again: paths are hashed from the top of the tree.
use_compiler_cache() {
    command -v ccache >/dev/null || return 0
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
}

configure() { # folder, extra cmake options...
    local dir=$1
    shift
    use_compiler_cache
    # The compile commands let CI check the names with clang-tidy.
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRTAVO_WERROR="${MIRTAVO_WERROR:-OFF}" \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" >/dev/null
}

build() { # folder, extra cmake options...
    configure "$@"
    cmake --build "$1" -j "$jobs"
}

run_tests() { # folder
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j "$jobs"
}

case "${1:-}" in
play)
    install_packages "${packages[@]}"
    # The game alone, without the tests, tools and benchmarks.
    configure build
    cmake --build build -j "$jobs" --target mirtavo
    exec ./build/mirtavo
    ;;
package)
    install_packages "${packages[@]}" "${package_packages[@]}"
    build build
    (cd build && cpack -G DEB)
    ;;
test)
    install_packages "${packages[@]}" "${package_packages[@]}" "${test_packages[@]}"
    build build
    run_tests build
    packaging/check-install.sh build
    packaging/check-package.sh build
    tests/wayland/check-wayland.sh build
    # The mouse through the X server's own input, as a player's clicks arrive.
    tests/x_input/check-x-input.sh build
    # Where each dialog first maps, before the game could move it again.
    tests/dialog_placement/check-dialog-placement.sh build
    tests/screen_reader/check-screen-reader.sh build
    # What only a window manager shows: titles, owners, dialogs centred over their owners.
    tools/screenshots.sh build build/screenshots
    # The sanitizers and the fuzzers look for faults of the code, which one release finds as
    # well as another: CI runs them on Debian 12 and leaves them out on Debian 13.
    if [ "${MIRTAVO_SANITIZE_RUN:-ON}" = ON ]; then
        build build-sanitize -DMIRTAVO_SANITIZE=ON
        UBSAN_OPTIONS=print_stacktrace=1 run_tests build-sanitize
        fuzz/run.sh
    fi
    ;;
*)
    echo "usage: $0 play|package|test" >&2
    exit 2
    ;;
esac
