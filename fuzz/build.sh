#!/usr/bin/env bash
# Configures and builds the libFuzzer targets with clang into BUILD_DIR.
# Usage: fuzz/build.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: fuzz/build.sh BUILD_DIR}"
cmake -S "$root" -B "$build" -DSKY_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
