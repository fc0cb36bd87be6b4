#!/usr/bin/env bash
# Builds the manifest reader and version catalogue fuzzers (libFuzzer with AddressSanitizer and UBSan) and
# runs each for a bounded time, seeded with small valid documents and a deeply nested one. Fails on a crash,
# a leak, a hang or a round-trip mismatch. FUZZ_SECONDS overrides each run time (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
out=build/fuzz_remote_versions
mkdir -p "$out/manifest/seeds" "$out/manifest/corpus" "$out/version_catalogue/seeds" "$out/version_catalogue/corpus"
deep=$(printf '%*s' 5000 '' | tr ' ' '[')
printf '%s' '{"schema": 1, "master_version": 3, "min_app_version": "1.0", "files": [{"name": "Remote_Stage_1.bytes", "hash": "ab12", "size": 40}, null]}' \
    >"$out/manifest/seeds/valid.json"
printf '%s' "{\"files\": $deep}" >"$out/manifest/seeds/deep.json"
printf '%s' '{"schema": 1, "entries": [{"version": "1.4.2", "platform": "android", "path": "1.4.2/android", "masterVersion": 3, "minAppVersion": "1.0", "exportedAtUtc": "2026-01-01"}, null]}' \
    >"$out/version_catalogue/seeds/valid.json"
printf '%s' "{\"entries\": $deep}" >"$out/version_catalogue/seeds/deep.json"

source scripts/build_fuzzers.sh
build_fuzzers manifest_fuzzer version_catalogue_fuzzer
for target in manifest version_catalogue; do
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "build/fuzzers/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$out/$target-" "$out/$target/corpus" "$out/$target/seeds"
done
echo "fuzz_remote_versions.sh: no crash, leak or hang in ${seconds}s per target"
