#!/usr/bin/env bash
# Builds the game and every test twice and runs the tests in each build: in Release, the configuration
# play.sh ships, and under ASan+UBSan; then the threaded tests once more under ThreadSanitizer; the decoder
# fuzzers build and run beside them. The format and layering checks run first. Prints how long each stage took and exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
jobs=$(nproc)
tests=0
counts=()
timings=()

# timed NAME COMMAND...: runs the command and tells how long it took.
timed() {
    local name=$1 begun=$SECONDS
    shift
    "$@"
    timings+=("$name $((SECONDS - begun)) s")
    echo "test.sh: $name took $((SECONDS - begun)) s"
}

checks() {
    ./scripts/check_layers.sh
    ./scripts/check_headers.sh
    ./scripts/check_format.sh
    ./scripts/check_task_parameters.sh
}
timed checks checks

# The fuzzers take a core each for a bounded time whatever else runs: they start first, in the background,
# and are waited for at the end.
fuzz_log=build/fuzzers.log
mkdir -p build
(
    begun=$SECONDS
    ./scripts/run_fuzzers.sh
    echo "test.sh: fuzzers took $((SECONDS - begun)) s, beside the builds"
) >"$fuzz_log" 2>&1 &
fuzz_pid=$!
trap 'kill "$fuzz_pid" 2>/dev/null || true' EXIT

configure_and_build() {
    local dir=$1 type=$2
    shift 2
    # Ninja starts a floor's objects while the floors below still compile; a folder another generator
    # made cannot switch, so it is made again (the compiler cache keeps the rebuild short).
    if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
        rm -rf "$dir"
    fi
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs" ${build_target:+--target "$build_target"}
}

# run_tests DIR NAME FILTER [CTEST OPTIONS...]: the build's tests. ctest runs each suite of the test binary in one
# process (and a few tests of their own); the count that joins the closing line's is of the binary's tests that
# the run covers, those FILTER selects.
run_tests() {
    local dir=$1 name=$2 filter=$3 log="$1/ctest.log" runs count
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600 "${@:4}") | tee "$log" | grep -vE '^ *[0-9]+/[0-9]+ Test' || true
    grep -qE '^100% tests passed' "$log" || {
        # The failed assertions again, last, where a cut log still shows them.
        grep -E -A 8 ': Failure$|^\[  FAILED  \]|Sanitizer|runtime error' "$log" | tail -n 60 || true
        echo "test.sh: failures in $dir"
        exit 1
    }
    runs=$(sed -nE 's/.* out of ([0-9]+)$/\1/p' "$log" | tail -n 1)
    count=$("$dir/ostiv_tests" --gtest_filter="$filter" --gtest_list_tests | grep -c '^  ')
    tests=$((tests + count))
    counts+=("$count $name ($runs ctest runs)")
}

# The shipped configuration (play.sh builds build/release without the tests): Release, without the
# development tool, whose tests run in the sanitizer build. GCC's warnings at -O3 see more than at -O1, and
# optimised code shows faults the sanitizer build hides. The benchmarks are compiled here, in the
# configuration they are measured in (see the README); they are not run.
timed "release build" configure_and_build build/release-tests Release -DOSTIV_TESTS=ON -DOSTIV_BENCH=ON \
    -DOSTIV_DEVELOPMENT_TOOL=OFF
timed "release tests" run_tests build/release-tests "in Release" "*"
# The shipped build holds no development tool.
timed "release build check" ./scripts/check_release_build.sh build/release-tests/ostiv

# -Og with line tables only: a quarter less compile time than the sanitizers' advised -O1, the same reports.
# Four sources to a unit: a third less compile time than one to a unit, for about a tenth more memory at the
# largest compile (1.3 GB); a unit of eight needs 2 GB and makes the longest single compile of the build.
# GCC 12's leak check can crash at exit when a malloc'd block happens to sit where it looks for an old
# glibc's dynamic TLS header (the window tests load libraries with dynamic TLS): its TLS interceptor is off.
timed "sanitizer build" configure_and_build build/sanitize RelWithDebInfo -DOSTIV_SANITIZE=ON -DOSTIV_BENCH=OFF \
    -DOSTIV_TESTS=ON -DOSTIV_UNITY=ON -DOSTIV_UNITY_BATCH=4 -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-Og -g1 -DNDEBUG"

# ThreadSanitizer over the tests labelled threads (work on several threads at once): the test binary holds only
# the sources of those tests and links only the floors they test, at -O1 without debug information, eight
# sources to a unit. It builds beside the sanitizer tests, which leave cores idle while their longest suites
# finish. A report fails the run.
tsan_log=build/tsan-build.log
(
    begun=$SECONDS
    build_target=ostiv_tests configure_and_build build/tsan RelWithDebInfo -DOSTIV_TSAN=ON -DOSTIV_BENCH=OFF \
        -DOSTIV_TESTS=ON -DOSTIV_UNITY=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG"
    echo "test.sh: thread sanitizer build took $((SECONDS - begun)) s, beside the sanitizer tests"
) >"$tsan_log" 2>&1 &
tsan_pid=$!
trap 'kill "$fuzz_pid" "$tsan_pid" 2>/dev/null || true' EXIT
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    timed "sanitizer tests" run_tests build/sanitize "under ASan+UBSan" "*"
wait_for_tsan_build() {
    local status=0
    wait "$tsan_pid" || status=$?
    tail -n 1 "$tsan_log"
    [ "$status" -eq 0 ] || { tail -n 60 "$tsan_log"; echo "test.sh: the thread sanitizer build failed"; exit 1; }
}
timed "thread sanitizer build's wait" wait_for_tsan_build
timings+=("$(sed -nE 's/^test.sh: (thread sanitizer build took [0-9]+ s), beside the sanitizer tests$/\1 beside the sanitizer tests/p' "$tsan_log")")

TSAN_OPTIONS=halt_on_error=1 timed "thread sanitizer tests" run_tests build/tsan "under TSan" "*.Threads*" -L threads

wait_for_fuzzers() {
    local status=0
    wait "$fuzz_pid" || status=$?
    trap - EXIT
    cat "$fuzz_log"
    [ "$status" -eq 0 ] || { echo "test.sh: the fuzzers failed"; exit 1; }
}
timed "fuzzers' wait" wait_for_fuzzers
timings+=("$(sed -nE 's/^test.sh: (fuzzers took [0-9]+ s), beside the builds$/\1 beside the builds/p' "$fuzz_log")")
join() {
    local out=$1
    shift
    for part in "$@"; do out+=", $part"; done
    echo "$out"
}
echo "test.sh: took $(join "${timings[@]}"); $SECONDS s in all"
echo "test.sh: the tests passed $(join "${counts[@]}"), counted together below"
echo "test.sh: ${tests} passed, 0 failed"
