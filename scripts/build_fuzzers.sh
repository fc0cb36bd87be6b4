#!/usr/bin/env bash
# Configures the fuzzer build (clang, OSTIV_FUZZ) once and builds the named fuzz targets into build/fuzzers.
# Sourced by the fuzz_*.sh scripts after they cd to the repository root; prints nothing but errors. Does
# nothing when OSTIV_FUZZERS_BUILT is set (run_fuzzers.sh builds them all before running the scripts at once).
build_fuzzers() {
    [[ -n ${OSTIV_FUZZERS_BUILT:-} ]] && return 0
    cmake -S . -B build/fuzzers -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DOSTIV_FUZZ=ON -DOSTIV_TESTS=OFF -DOSTIV_BENCH=OFF >/dev/null
    cmake --build build/fuzzers -j "$(nproc)" --target "$@" >/dev/null
}
