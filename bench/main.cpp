#include <benchmark/benchmark.h>

#include "engine/platform/huge_page_heap.h"

// The game's heap, as the game runs it (src/app/main.cpp).
int main(int argc, char** argv) {
    engine::HugePageHeap::RestartOnHugePages(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
