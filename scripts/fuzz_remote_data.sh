#!/usr/bin/env bash
# Builds the remote data fuzzer (libFuzzer with AddressSanitizer and UBSan) over decoding and validation of
# every file kind, gzip and raw, and runs it for a bounded time seeded with valid files. Fails on a crash, a
# leak, a hang or a round-trip mismatch. FUZZ_SECONDS overrides the run time (default 45).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-45}
out=build/fuzz_remote_data
mkdir -p "$out/corpus"

sources=(src/data/records/utf_text.cpp src/data/records/byte_reader.cpp src/data/records/byte_writer.cpp
         src/config/remote_data/gzip.cpp src/config/remote_data/remote_data_codec.cpp
         src/config/remote_data/remote_data_files.cpp src/config/remote_data/build_enemy_database.cpp
         src/config/remote_data/text_trim.cpp src/config/remote_data/version_text.cpp)
flags=(-std=c++20 -O1 -g -Isrc -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all)
libs=(-lz -lcrypto)

clang++ "${flags[@]}" -fsanitize=fuzzer fuzz/remote_data_fuzzer.cpp "${sources[@]}" "${libs[@]}" \
    -o "$out/remote_data_fuzzer"
clang++ "${flags[@]}" fuzz/make_remote_data_seeds.cpp "${sources[@]}" "${libs[@]}" -o "$out/make_seeds"
"$out/make_seeds" "$out/seeds"

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$out/remote_data_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus" "$out/seeds"
echo "fuzz_remote_data.sh: no crash, leak or hang in ${seconds}s"
