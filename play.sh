#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it with the options given (see --help).
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/install_packages.sh" play
(
  cd "$root"
  [ -f build/release/build.ninja ] || cmake --preset release --log-level=WARNING
  cmake --build --preset release --target brackle
)
exec "$root/build/release/brackle" "$@"
