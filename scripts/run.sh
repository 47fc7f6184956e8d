#!/usr/bin/env bash
# Builds QOR_ZUZ (installing what is missing) and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$ROOT/build/$PRESET/src/qor_zuz" "$@"
