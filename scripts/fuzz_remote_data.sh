#!/usr/bin/env bash
# Builds the remote data fuzzer (libFuzzer with AddressSanitizer and UBSan) over decoding and validation of
# every file kind, gzip and raw, and runs it for a bounded time seeded with valid files. Fails on a crash, a
# leak, a hang or a round-trip mismatch. FUZZ_SECONDS overrides the run time (default 45).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-45}
out=build/fuzz_remote_data
mkdir -p "$out/corpus"

source scripts/build_fuzzers.sh
build_fuzzers remote_data_fuzzer remote_data_seeds
build/fuzzers/remote_data_seeds "$out/seeds"

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build/fuzzers/remote_data_fuzzer -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus" "$out/seeds"
echo "fuzz_remote_data.sh: no crash, leak or hang in ${seconds}s"
