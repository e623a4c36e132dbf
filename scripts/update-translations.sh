#!/usr/bin/env bash
# Refreshes the translation sources (.ts) kept in the repository from the C++ sources:
# the library's (translations/framework_*.ts) and the demo's
# (examples/demo/translations/demo_*.ts). Translations already made are kept; new
# texts arrive unfinished, texts that left the sources are marked vanished.
#
#   bash scripts/update-translations.sh [build folder]     (default: build-translations)
#
# Then translate what is new (linguist translations/framework_de.ts ...) and commit.
# The same is available in any configured build as the targets framework_lupdate and
# demo_lupdate.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-"$here/build-translations"}

cmake -S "$here" -B "$build" -DFRAMEWORK_BUILD_TESTS=OFF -DFRAMEWORK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target framework_lupdate demo_lupdate
git -C "$here" status --short -- translations examples/demo/translations
