#!/usr/bin/env bash
# Installs the Debian packages the build needs (when missing), then configures and builds.
# Sourced by run.sh and test.sh; BUILD_DIR and PRESET may be set by the caller.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PRESET="${PRESET:-default}"

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-webengine-dev
    qt6-translations-l10n qt6-charts-dev qt6-svg-dev
    fonts-dejavu-core
    poppler-utils
    libbenchmark-dev
    libhamlib-dev libhamlib-utils
    xvfb openbox xdotool imagemagick
    dbus at-spi2-core libatspi2.0-dev   # the accessibility tree read as a screen reader does
    dbus-daemon             # the end-to-end test's own session bus for notifications
    librsvg2-bin            # draws the PNG icons from the SVG
)

install_missing_packages() {
    local missing=()
    for pkg in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    cmake --preset "$PRESET" -S "$ROOT"
    cmake --build --preset "$PRESET"
}

install_missing_packages
configure_and_build
