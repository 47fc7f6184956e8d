#!/usr/bin/env bash
# Runs clang-tidy over the program's sources with a few checks that catch real faults
# (use after move, dangling views, ignored results that matter, bad size arithmetic),
# on the compile commands of a build made by setup.sh. Any finding fails the run.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build/${PRESET:-default}"

if ! command -v clang-tidy >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang-tidy
fi

CHECKS='-*,bugprone-use-after-move,bugprone-dangling-handle,bugprone-undefined-memory-manipulation,
bugprone-infinite-loop,bugprone-string-constructor,bugprone-suspicious-string-compare,
bugprone-move-forwarding-reference,bugprone-unused-return-value,
bugprone-forwarding-reference-overload,bugprone-integer-division,bugprone-sizeof-expression,
bugprone-misplaced-widening-cast'

cd "$ROOT"
git ls-files 'src/*.cpp' | xargs -P "$(nproc)" -n 4 clang-tidy -p "$BUILD" --quiet \
    --checks="${CHECKS//$'\n'/}" --warnings-as-errors='*'
