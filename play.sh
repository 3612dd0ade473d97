#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)
source "$project/tools/packages.sh"

install_missing "${build_packages[@]}"
[ -f "$project/build/build.ninja" ] || cmake -S "$project" --preset release -DBUILD_TESTING=OFF
cmake --build "$project/build" --target oakhallow
exec "$project/build/oakhallow" "$@"
