#!/usr/bin/env bash
# Set-up, a sanitizer build and every test; then the whole tree once more with clang, whose
# choices differ where the language leaves them open, running the tests of model/ and calc/.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
# Line tables only (-g1): the sanitizers' reports keep their files and lines, at less cost than
# full debug information. -Og: every check stays, and the tests take two fifths less processor
# time than at -O0 for a tenth more compile. A unity build: a target's sources in one compile
# (batch size 0), so the shared headers are read and their inline code instrumented once per
# target (cmake/unity.cmake).
# No benchmarks: no test runs them, and the clang build below compiles them for its diagnostics.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -Og" -DTOLVANE_SANITIZE=ON \
  -DTOLVANE_WERROR=ON -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 -DTOLVANE_BENCH=OFF >/dev/null
cmake --build build/test -j"$(nproc)"
(cd build/test && ctest --output-on-failure -j"$(nproc)")

# A compile check and three test programs: no debug information, no optimisation but for the
# main job's path (TOLVANE_TEL_PAD: its libraries and tolvane-reken at -O3, as Release), whose
# instructions per farm-year a test counts under callgrind and holds under their limit (label
# instructies); the report under an address-space limit runs here, where no address checker
# reserves its shadow. Every source compiled on its own, so each still has to include what it
# uses; the standard and GoogleTest headers precompiled per target (cmake/precompiled.cmake). The
# three programs, the benchmark the count runs and what they need are built whole; the other
# benchmarks are compiled for clang's diagnostics only, nothing of them generated or linked (the
# sanitizer build leaves them out); the other tests, the desktop and the three test programs are
# not compiled here: the sanitizer build compiles them with -Werror (cmake/check_only.cmake).
cmake -S . -B build/clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g0" \
  -DTOLVANE_WERROR=ON -DTOLVANE_PCH=ON -DTOLVANE_TEL_PAD=ON \
  -DTOLVANE_BUILD_ONLY="test_model;test_calc;test_memory_limit;bench_batch" >/dev/null
cmake --build build/clang -j"$(nproc)"
(cd build/clang && ctest --output-on-failure -j"$(nproc)" -L '^(test_(model|calc|memory_limit)|instructies)$')
