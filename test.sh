#!/usr/bin/env bash
# Builds and runs every test: a normal build and an ASan+UBSan build, then the format and layering checks.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
jobs=$(nproc)

./scripts/check_layers.sh
./scripts/check_format.sh

build_and_test() {
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$1" "${@:2}" >/dev/null
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
}

build_and_test build/debug Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build_and_test build/sanitize RelWithDebInfo -DOSTIV_SANITIZE=ON -DOSTIV_BENCH=OFF
./scripts/fuzz_records.sh
echo "test.sh: all suites passed"
