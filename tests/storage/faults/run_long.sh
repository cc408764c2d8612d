#!/usr/bin/env bash
# The long forms of the fault runs: power loss, real kills, I/O errors and a full disk.
# usage: tests/storage/faults/run_long.sh      JOBS=N limits the cores used.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../../.."

PRESET=release ./dev build storage_tests
build/storage_tests --gtest_list_tests --gtest_filter='Faults.*' | sed -n 's/^  /--gtest_filter=Faults./p' |
  LONG_FAULT_RUNS=1 xargs -n 1 -P "${JOBS:-$(nproc)}" build/storage_tests |
  grep --line-buffered -v '^\[[-=]\|^Note\|^Running\|^$'
