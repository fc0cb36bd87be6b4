/*
 * Times the same fan-out to ten counters twice, once through the static, name-keyed event manager
 * and once through a single local event object, so the cost of the two dispatch paths can be
 * compared.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "core/action_sealed.h"
#include "core/event_manager.h"

namespace {

struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
    void Add(int value) { hits += value; }
};

void BM_EventManagerEmitToTenListeners(benchmark::State& state) {
    game::EventManager::ClearAll();
    std::array<Counter, 10> counters{};
    for (Counter& counter : counters) {
        game::EventManager::Register("Bench", engine::Action::Bind<&Counter::Hit>(&counter));
    }
    for (auto _ : state) game::EventManager::EmitData("Bench", 1);
    benchmark::DoNotOptimize(counters[9].hits);
    // The manager's listeners are static state while the counters live on this stack, so they are
    // cleared before the bound pointers dangle.
    game::EventManager::ClearAll();
}
BENCHMARK(BM_EventManagerEmitToTenListeners);

void BM_ActionSealedInvokeTenHandlers(benchmark::State& state) {
    game::ActionSealed<int> event;
    std::array<Counter, 10> counters{};
    for (Counter& counter : counters) event.Register(engine::Delegate<int>::Bind<&Counter::Add>(&counter));
    for (auto _ : state) event.Invoke(1);
    benchmark::DoNotOptimize(counters[9].hits);
}
BENCHMARK(BM_ActionSealedInvokeTenHandlers);

}  // namespace
