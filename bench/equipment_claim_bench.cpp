#include <benchmark/benchmark.h>

#include <memory>

#include "equipment/equipment_service.h"

namespace {

using game::EquipmentService;

// A claim of N new items into an inventory already holding N items whose owner ids are every other id, so
// the allocation has to skip one id in use between each free one. Reported per item claimed.
void BM_EquipmentClaimOwnerIds(benchmark::State& state) {
    const int64_t count = state.range(0);
    auto database = std::make_shared<game::EquipmentDatabaseSO>();
    auto config = std::make_shared<game::EquipmentConfigSO>();
    config->Id = 1;
    database->equipmentConfigs.push_back(config);
    EquipmentService service(database, nullptr, nullptr, nullptr, {}, [] { return int64_t{0}; });
    game::PlayerData start;
    start.EquipmentOwnedList.emplace();
    start.EquippedEquipmentSlotList.emplace();
    for (int64_t i = 0; i < count; ++i)
        start.EquipmentOwnedList->push_back(
            game::EquipmentItemSaveData{2 * i + 1, 1, game::RarityType::Common, false, 0});
    start.NextEquipmentOwnerId = 1;
    for (auto _ : state) {
        state.PauseTiming();
        game::PlayerData record = start;
        state.ResumeTiming();
        game::EquipmentOperationFailure failure = game::EquipmentOperationFailure::None;
        const bool granted = service.TryGrantAll(&record, {{1, game::RarityType::Common, count}}, failure);
        benchmark::DoNotOptimize(granted);
        if (!granted) state.SkipWithError("the claim was refused");
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EquipmentClaimOwnerIds)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
