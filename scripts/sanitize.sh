#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UBSan into build-asan/ (or
# $ASAN_BUILD_DIR) and runs it. The tests start the tovik and tovik-server of that
# folder, so those are checked too: every sanitized process writes its reports into one
# folder, and any report there fails the run, even from a child whose test passed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ASAN_BUILD_DIR:-$root/build-asan}
BUILD_DIR=$build bash "$root/scripts/build.sh" -DTOVIK_SANITIZE=ON -DTOVIK_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DCMAKE_C_FLAGS_DEBUG="-O0 -g1"
reports=$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="log_path=$reports/asan:halt_on_error=1:detect_stack_use_after_return=0:strict_string_checks=1"
export UBSAN_OPTIONS="log_path=$reports/ubsan:halt_on_error=1:print_stacktrace=1"
status=0
(cd "$build" && ctest --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 600) || status=$?
if compgen -G "$reports/*" >/dev/null; then
  echo "sanitizer reports:"
  for f in "$reports"/*; do
    echo "== $f"
    head -n 60 "$f"
  done
  status=1
fi
exit $status
