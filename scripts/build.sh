#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info): the targets
# named on the command line, or everything (the program, its tests and
# benchmarks) when none is named.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$top/build" --parallel "$(nproc)" "${targets[@]}"
