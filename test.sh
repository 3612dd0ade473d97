#!/usr/bin/env bash
# Installs what is missing, checks the format, builds everything and runs the tests.
#
#   ./test.sh [--all] [PRESET]
#
# --all adds the long tests: the first three worlds, hours of random play, and a minute of fuzzing the save file's
# reader. PRESET is release unless named; see CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

selection=(--exclude-regex '^Long')
fuzz=false
if [ "${1:-}" = --all ]; then
    selection=()
    fuzz=true
    shift
fi
preset=${1:-release}
folder=build
[ "$preset" = release ] || folder=build-$preset

install_missing "${build_packages[@]}" "${test_packages[@]}"
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror
cmake --preset "$preset" -DBUILD_TESTING=ON
cmake --build "$folder"
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "${selection[@]}"
if $fuzz; then tests/fuzz/run 60; fi
