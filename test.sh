#!/usr/bin/env bash
# Installs what is missing, builds everything under the sanitizers and runs every test. Options go to CTest.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/install_packages.sh test
cmake --preset sanitize --log-level=WARNING
cmake --build --preset sanitize

ASAN_SYMBOLIZER_PATH=$(readlink -f "$(command -v llvm-symbolizer-19)")
export ASAN_SYMBOLIZER_PATH
ctest --preset sanitize --parallel "$(nproc)" "$@"
