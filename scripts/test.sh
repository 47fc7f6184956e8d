#!/usr/bin/env bash
# Builds QOR_ZUZ with its tests (installing what is missing) and runs the whole suite.
# Set PRESET=asan to run it under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$PRESET"
