#!/usr/bin/env bash
# Builds the Debian package build/default/package/qor-zuz_<version>_amd64.deb with CPack from
# the default build (made or brought up to date first, installing what is missing), then
# checks it as Debian does: lintian (no error allowed; its other findings are printed),
# desktop-file-validate, appstreamcli validate and man --warnings on what it installs.
set -euo pipefail
export PRESET=default
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# Only the packaging and its checks need these.
PACKAGES=(dpkg-dev lintian desktop-file-utils appstream man-db)
install_missing_packages

BUILD="$ROOT/build/$PRESET"
rm -rf "$BUILD/package"
(cd "$BUILD" && cpack --config CPackConfig.cmake)
DEB=("$BUILD"/package/qor-zuz_*_amd64.deb)
echo "Package: ${DEB[0]}"

CONTENT="$(mktemp -d)"
trap 'rm -rf "$CONTENT"' EXIT
dpkg-deb --extract "${DEB[0]}" "$CONTENT"

echo "== lintian"
lintian --display-level '>=pedantic' --fail-on error "${DEB[0]}"

echo "== desktop-file-validate"
desktop-file-validate "$CONTENT"/usr/share/applications/*.desktop

echo "== appstreamcli validate"
appstreamcli validate --no-net "$CONTENT"/usr/share/metainfo/*.metainfo.xml
# The metainfo with the desktop entry and the icons it names.
appstreamcli validate-tree --no-net "$CONTENT"

echo "== man --warnings"
for page in "$CONTENT"/usr/share/man/man1/*.1.gz; do
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
    if [ -n "$warnings" ]; then
        echo "$page: $warnings" >&2
        exit 1
    fi
    echo "$(basename "$page"): no warning"
done
