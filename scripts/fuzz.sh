#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan and UBSan on) into build-fuzz/ (or
# $FUZZ_BUILD_DIR) and runs each one for SECONDS (default 10) from its seed corpus in
# fuzz/corpus/<name>/. New inputs go to build-fuzz/corpus/<name>/, crashes to
# build-fuzz/crashes/. Any crash fails the run.
#   bash scripts/fuzz.sh [SECONDS] [NAME ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-10}
shift || true
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for src in "$root"/fuzz/*_fuzz.cpp; do
    n=$(basename "$src" _fuzz.cpp)
    names+=("$n")
  done
fi
targets=""
for n in "${names[@]}"; do targets+=" fuzz_$n"; done
BUILD_DIR=$build BUILD_TARGETS=$targets bash "$root/scripts/build.sh" -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DTOVIK_FUZZ=ON -DTOVIK_SANITIZE=ON -DTOVIK_BENCH=OFF
mkdir -p "$build/crashes"
# The targets run side by side, one core each.
declare -A pids
for n in "${names[@]}"; do
  mkdir -p "$build/corpus/$n"
  "$build/fuzz_$n" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/crashes/$n-" \
    "$build/corpus/$n" "$root/fuzz/corpus/$n" >"$build/fuzz_$n.log" 2>&1 &
  pids[$n]=$!
done
status=0
for n in "${names[@]}"; do
  if wait "${pids[$n]}"; then
    echo "fuzz_$n: $(grep -E '^Done' "$build/fuzz_$n.log" || echo done) (${seconds}s)"
  else
    echo "fuzz_$n failed:"
    tail -n 60 "$build/fuzz_$n.log"
    status=1
  fi
done
exit $status
