#!/usr/bin/env bash
# Set-up and the main job: dependencies, a Release build, then the tool on the shipped examples.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTOLVANE_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
exec build/release/tools/tolvane-tool info
