#!/usr/bin/env bash
# Runs each decoder fuzzer for its bounded time, keeping the fuzzer's chatter in a log file.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/fuzz
for fuzzer in scripts/fuzz_*.sh; do
    name=$(basename "$fuzzer" .sh)
    if ! "$fuzzer" >"build/fuzz/$name.log" 2>&1; then
        tail -n 60 "build/fuzz/$name.log"
        echo "run_fuzzers.sh: $name failed (log: build/fuzz/$name.log)"
        exit 1
    fi
    tail -n 1 "build/fuzz/$name.log"
done
