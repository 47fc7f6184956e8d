#!/usr/bin/env bash
# The source tree's dependencies point one way: ui -> platform -> core, cli -> platform ->
# core; inside the windows, app (the main window and its wiring) -> the windows ->
# document (the log every window follows) -> common. Every include names its layer and
# folder from src/, so a wrong direction shows in the include itself; this check reads them.
set -uo pipefail
src="${1:?usage: check-includes.sh SRC_DIR}"
cd "$src" || exit 2
status=0

# refuse PATTERN FILES... MESSAGE: every include matching PATTERN in FILES is a fault.
refuse() {
    local pattern=$1 message=$2
    shift 2
    local found
    found=$(grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$pattern" "$@" 2>/dev/null)
    if [[ -n $found ]]; then
        printf '%s\n%s\n\n' "$message" "$found"
        status=1
    fi
}
sources_in() { find "$@" \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \); }

mapfile -t all < <(sources_in .)
mapfile -t core < <(sources_in core)
mapfile -t platform < <(sources_in platform)
mapfile -t cli < <(sources_in cli)
mapfile -t ui < <(sources_in ui)
mapfile -t ui_below_app < <(sources_in ui ! -path 'ui/app/*')
mapfile -t ui_document < <(sources_in ui/document)
mapfile -t ui_common < <(sources_in ui/common)

refuse '[^"/]*"' "An include must name its layer and folder (core/..., platform/..., ui/..., cli/...):" "${all[@]}"
refuse '[^"]*\.\./' "An include must not climb out of its folder:" "${all[@]}"
refuse '(platform|ui|cli)/' "The core depends on nothing above it:" "${core[@]}"
refuse '(ui|cli)/' "The platform services depend on the core alone:" "${platform[@]}"
refuse 'ui/' "The command-line tool has no windows:" "${cli[@]}"
refuse 'cli/' "The windows do not include the command-line tool:" "${ui[@]}"
refuse 'ui/app/' "Only the main window's folder and the program's start include ui/app:" "${ui_below_app[@]}"
refuse 'ui/(app|cluster|entry|radio|reports|search|sites|station|web)/' \
    "The log document depends on no window:" "${ui_document[@]}"
refuse 'ui/(app|cluster|document|entry|radio|reports|search|sites|station|web)/' \
    "The common window tools depend on no window:" "${ui_common[@]}"
exit $status
