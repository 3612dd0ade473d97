#!/usr/bin/env bash
# Installs what is missing, checks the format, builds everything and runs the tests.
#
#   ./test.sh [--all] [PRESET]
#
# --all adds the long tests: the first three worlds, and hours of random play. PRESET is release unless named;
# see CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

selection=(--exclude-regex '^Long')
if [ "${1:-}" = --all ]; then
    selection=()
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
