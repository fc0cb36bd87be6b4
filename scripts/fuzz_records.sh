#!/usr/bin/env bash
# Builds the save-record decoder fuzzer (libFuzzer with AddressSanitizer and UBSan) and runs it for a bounded
# time, seeded with valid saves. Fails on a crash, a leak, a hang or a round-trip mismatch.
# FUZZ_SECONDS overrides the run time (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
out=build/fuzz
mkdir -p "$out/corpus"

source scripts/build_fuzzers.sh
build_fuzzers record_decoder_fuzzer record_seeds
build/fuzzers/record_seeds "$out/seeds"

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build/fuzzers/record_decoder_fuzzer -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus" "$out/seeds"
echo "fuzz_records.sh: no crash, leak or hang in ${seconds}s"
