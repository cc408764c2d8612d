#!/usr/bin/env bash
# Fuzzes each storage target for SECONDS (600 by default), or only the TARGETS named.
# usage: tests/fuzz/run.sh [SECONDS [TARGETS...]]      Needs clang and libclang-rt-dev.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
seconds=${1:-600}
(($# == 0)) || shift

PRESET=fuzz ./dev build storage-fuzz
cd build-fuzz
for target in ${@:-$(./storage-fuzz)}; do
  mkdir -p "corpus/$target"
  echo "== $target"
  FUZZ_TARGET=$target ./storage-fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 -malloc_limit_mb=64 \
    -verbosity=0 -print_final_stats=1 -artifact_prefix="$target-" "corpus/$target"
done
