#!/usr/bin/env bash
# Builds the game, its benchmarks and every test in one ASan+UBSan build and runs the tests there, then runs
# the decoder fuzzers and the format and layering checks. Exits non-zero on any failure. The Release game is
# play.sh's build.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
jobs=$(nproc)
tests=0

./scripts/check_layers.sh
./scripts/check_headers.sh
./scripts/check_format.sh
./scripts/check_task_parameters.sh

build_and_test() {
    local dir=$1 type=$2
    shift 2
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    local log="$dir/ctest.log"
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300) | tee "$log" | grep -vE '^ *[0-9]+/[0-9]+ Test' || true
    grep -qE '^100% tests passed' "$log" || { echo "test.sh: failures in $dir"; exit 1; }
    tests=$(sed -nE 's/.* out of ([0-9]+)$/\1/p' "$log" | tail -n 1)
}

# One build serves everything: a second, optimised copy of the sources added a third to the run's time. The
# benchmarks are compiled here to keep them building; they are measured in a Release build (see the README).
# The sanitizers' advised -O1, with line tables only: a third less compile time than -O2 -g, same reports.
# GCC 12's leak check can crash at exit when a malloc'd block happens to sit where it looks for an old
# glibc's dynamic TLS header (the window tests load libraries with dynamic TLS): its TLS interceptor is off.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build_and_test build/sanitize RelWithDebInfo -DOSTIV_SANITIZE=ON -DOSTIV_BENCH=ON -DOSTIV_TESTS=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"

./scripts/run_fuzzers.sh
echo "test.sh: ${tests} passed, 0 failed"
