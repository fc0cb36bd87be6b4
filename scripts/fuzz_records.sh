#!/usr/bin/env bash
# Builds the save-record decoder fuzzer (libFuzzer with AddressSanitizer and UBSan) and runs it for a bounded
# time, seeded with valid saves. Fails on a crash, a leak, a hang or a round-trip mismatch.
# FUZZ_SECONDS overrides the run time (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
out=build/fuzz
mkdir -p "$out/corpus"

sources=(src/data/records/utf_text.cpp src/data/records/byte_reader.cpp src/data/records/byte_writer.cpp
         src/data/records/game_resources.cpp src/data/records/player_data_codec.cpp)
flags=(-std=c++20 -O1 -g -Isrc -Itests -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all)

clang++ "${flags[@]}" -fsanitize=fuzzer fuzz/record_decoder_fuzzer.cpp "${sources[@]}" -o "$out/record_decoder_fuzzer"
clang++ "${flags[@]}" fuzz/make_seeds.cpp tests/data/records/populated_player_data.cpp "${sources[@]}" \
    -o "$out/make_seeds"
"$out/make_seeds" "$out/seeds"

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$out/record_decoder_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus" "$out/seeds"
echo "fuzz_records.sh: no crash, leak or hang in ${seconds}s"
