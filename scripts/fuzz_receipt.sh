#!/usr/bin/env bash
# Builds the store receipt reader's fuzzer (libFuzzer with AddressSanitizer and UBSan) and runs it for a
# bounded time, seeded with receipts that stop at each step of the reading. Fails on a crash, a leak, a hang
# or a failure without its known text. FUZZ_SECONDS overrides the run time (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
out=build/fuzz_receipt
mkdir -p "$out/corpus"

source scripts/build_fuzzers.sh
build_fuzzers receipt_fuzzer receipt_seeds
build/fuzzers/receipt_seeds "$out/seeds"

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build/fuzzers/receipt_fuzzer -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=70000 \
    -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus" "$out/seeds"
echo "fuzz_receipt.sh: no crash, leak or hang in ${seconds}s"
