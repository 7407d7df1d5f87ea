#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the same suite built with
# AddressSanitizer and UBSan, and a short run of each fuzz target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" --test
# Without debug information: the suite needs none, and writing it was about a third of
# the build's time. The flags stay with the build folder for later builds in it.
bash "$root/scripts/build.sh" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
build=${BUILD_DIR:-$root/build}
(cd "$build" && ctest --output-on-failure -j"$(nproc)" --timeout 300)
bash "$root/scripts/sanitize.sh"
bash "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-10}"
