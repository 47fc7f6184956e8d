#!/usr/bin/env bash
# Installs the package made by scripts/package.sh as a user would (apt-get resolves its
# dependencies), runs the installed programs, then removes it:
#  - qor_zuz_cli --version, and a report on a small log;
#  - qor_zuz on an X display (Xvfb with openbox as window manager): its main window must
#    show with the version in its title; a screenshot of the screen is kept for a look,
#    in build/default/package/installed-window.png.
# The programs run in a home of their own, with a station already stored, so no question
# of a first start waits for an answer. Needs root or sudo.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$ROOT/build/default"
DEBS=("$BUILD"/package/qor-zuz_*_amd64.deb)
DEB="${DEBS[0]}"
VERSION="$(dpkg-deb --field "$DEB" Version)"
SCREENSHOT="$BUILD/package/installed-window.png"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

WORK="$(mktemp -d)"
PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$WORK"
    echo "== apt-get remove qor-zuz"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq qor-zuz
}
trap cleanup EXIT

echo "== apt-get install $DEB"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$DEB"

# A home, a program folder and a settings file of the check's own.
export HOME="$WORK/home" QOR_ZUZ_HOME="$WORK/zuz"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$WORK/runtime"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XAUTHORITY QT_QPA_PLATFORMTHEME
mkdir -p "$XDG_CONFIG_HOME/ZUZ" "$QOR_ZUZ_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$ROOT/tests/data/adif_export/contacts/F4ABC_ZUZ.log" "$QOR_ZUZ_HOME/"
cp "$ROOT/tests/data/adif_import/Liste_Sites.csv" "$QOR_ZUZ_HOME/"
printf '[Setup%%20]\nIndicatif%%20Station=F4ABC\n\n[Setup%%20F4ABC]\nLanguage=Anglais\n' \
    >"$XDG_CONFIG_HOME/ZUZ/ZUZ.ini"

echo "== qor_zuz_cli --version"
version="$(/usr/bin/qor_zuz_cli --version)"
echo "$version"
[ "$version" = "qor_zuz_cli $VERSION" ] || fail "qor_zuz_cli --version says \"$version\""
echo "== qor_zuz --version (no display)"
version="$(DISPLAY= /usr/bin/qor_zuz --version)"
echo "$version"
[ "$version" = "qor_zuz $VERSION" ] || fail "qor_zuz --version says \"$version\""

echo "== qor_zuz_cli contacted-sites"
sites="$(/usr/bin/qor_zuz_cli contacted-sites)"
echo "$sites"
for reference in FFF-0025 DLFF-0100 ONFF-25; do
    grep -q "$reference" <<<"$sites" || fail "contacted-sites does not list $reference"
done

echo "== qor_zuz on an X display"
Xvfb -displayfd 1 -screen 0 1440x900x24 -nolisten tcp >"$WORK/display" 2>"$WORK/xvfb.log" &
PIDS+=($!)
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
[ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(head -n1 "$WORK/display")"
openbox --sm-disable --config-file "$ROOT/tests/e2e/openbox-rc.xml" \
    --startup "touch $WORK/openbox-started" 2>"$WORK/openbox.log" &
PIDS+=($!)
for _ in $(seq 100); do
    [ -e "$WORK/openbox-started" ] && break
    sleep 0.1
done
[ -e "$WORK/openbox-started" ] || fail "openbox did not start"

/usr/bin/qor_zuz >"$WORK/qor_zuz.log" 2>&1 &
PIDS+=($!)
window="$(timeout 60 xdotool search --sync --onlyvisible --name 'Zorozu Veraz Aduvo' | head -n1)" ||
    fail "no main window within a minute: $(cat "$WORK/qor_zuz.log")"
title="$(xdotool getwindowname "$window")"
echo "window $window: \"$title\""
[[ "$title" == *"Rév  $VERSION" ]] || fail "the title does not end with the version: \"$title\""
# Let the window paint its log before the picture.
sleep 3
import -window root "$SCREENSHOT"
echo "screenshot: $SCREENSHOT"
