#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the same suite built with
# AddressSanitizer and UBSan, and a short run of each fuzz target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" --test
bash "$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
(cd "$build" && ctest --output-on-failure -j"$(nproc)" --timeout 300)
bash "$root/scripts/sanitize.sh"
bash "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-10}"
