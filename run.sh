#!/usr/bin/env bash
# Set-up and the main job: dependencies, a Release build, then every shipped example farm
# read, completed, converted and checked against the norms file, each plan saved as a native
# input file in build/release/uitvoer; then the main job: every example calculated, its verdict and
# headline figures printed and its output document written to build/release/uitvoer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTOLVANE_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
build/release/tools/tolvane-check --tvn build/release/uitvoer examples/*.xml
echo
build/release/tools/tolvane-reken --uit build/release/uitvoer examples/*.xml
echo
# The navigator examples: the actual year and its prognosis of each document, calculated together.
exec build/release/tools/tolvane-reken --uit build/release/uitvoer/navigator --programma qf examples/navigator/*.xml
