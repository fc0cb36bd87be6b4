#!/usr/bin/env bash
# Builds every decoder fuzzer once, then runs the fuzz scripts side by side (each fuzzer takes one core for its
# bounded time), keeping each script's chatter in a log file.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/fuzz
source scripts/build_fuzzers.sh
build_fuzzers record_decoder_fuzzer record_seeds remote_data_fuzzer remote_data_seeds manifest_fuzzer \
    version_catalogue_fuzzer receipt_fuzzer receipt_seeds
export OSTIV_FUZZERS_BUILT=1

names=()
pids=()
for fuzzer in scripts/fuzz_*.sh; do
    name=$(basename "$fuzzer" .sh)
    "$fuzzer" >"build/fuzz/$name.log" 2>&1 &
    names+=("$name")
    pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
    log="build/fuzz/${names[$i]}.log"
    if wait "${pids[$i]}"; then
        tail -n 1 "$log"
    else
        tail -n 60 "$log"
        echo "run_fuzzers.sh: ${names[$i]} failed (log: $log)"
        failed=1
    fi
done
exit "$failed"
