#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/economy/reward_icon_database_so.h"
#include "counting_allocator.h"
#include "enemies/enemy_health_bar.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/fx/world_text.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "frame_figures.h"
#include "run/environment_control.h"

namespace {

constexpr int kWarmFrames = 120;
constexpr int kMeasuredFrames = 2000;

engine::GameObject* Child(const char* name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    return object;
}

// The arena's labels as the arena template lays them out: four drop slots, three health slots, icons.
game::EnvironmentControl* LabelArena() {
    auto* holder = engine::GameObject::Create("config")->AddComponent<game::ConfigHolder>();
    auto icons = std::make_shared<game::RewardIconDatabaseSO>();
    icons->resourceIcons = {{game::ResourceTypes::Gold, "icons/gold"},
                            {game::ResourceTypes::Gem, "icons/gem"}};
    holder->RewardIconDatabase = icons;
    engine::GameObject* object = engine::GameObject::Create("Arena");
    object->SetActive(false);
    auto* arena = object->AddComponent<game::EnvironmentControl>();
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* slot = Child("ItemSlot", object->transform());
        slot->AddComponent<engine::SpriteRenderer>();
        Child("Amount", slot->transform())->AddComponent<engine::WorldText>();
        arena->itemCollectedSlots.emplace_back(slot);
    }
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* slot = Child("HealthSlot", object->transform());
        slot->AddComponent<engine::WorldText>();
        arena->heroHealingSlots.emplace_back(slot);
    }
    object->SetActive(true);
    return arena;
}

// One frame of arena labels: a damage number, a heal and a gold drop shown, then every label floated one
// frame. Reports the most allocations any frame made (0 when showing and floating allocate nothing).
void BM_ArenaLabelShowAndFloat(benchmark::State& state) {
    engine::TestHost host;
    game::EnvironmentControl* arena = LabelArena();
    int frame = 0;
    const auto oneFrame = [&] {
        const float amount = 3.0f + static_cast<float>(frame++ % 97) * 1.25f;
        arena->PlayHeroDamageFeedback(amount);
        arena->PlayHeroHealingFeedback(amount * 0.5f);
        arena->PlayCollectedEconomyFeedback(frame % 2 == 0 ? game::EconomyType::Gold : game::EconomyType::Gem,
                                            amount, frame % 5 == 0);
        host.Step();
    };
    for (int warm = 0; warm < kWarmFrames; ++warm) oneFrame();
    long long mostAllocations = 0;
    for (auto _ : state) {
        const long long before = bench::AllocationCount();
        oneFrame();
        mostAllocations = std::max(mostAllocations, bench::AllocationCount() - before);
    }
    state.counters["allocs_per_frame_max"] = static_cast<double>(mostAllocations);
}
BENCHMARK(BM_ArenaLabelShowAndFloat);

// An enemy's combat text laid out as the enemy templates do.
game::EnemyHealthBar* CombatText(int index) {
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    enemy->SetActive(false);
    enemy->transform()->SetPosition({static_cast<float>(index % 10), 0, static_cast<float>(index / 10)});
    engine::Transform* root = Child("DamageRoot", enemy->transform())->transform();
    root->SetLocalPosition({0, 2, 0});
    Child("Value", root)->AddComponent<engine::WorldText>();
    auto* icon = Child("CriticalIcon", root)->AddComponent<engine::SpriteRenderer>();
    Child("Amount", Child("Reward", enemy->transform())->transform())->AddComponent<engine::WorldText>();
    auto* bar = enemy->AddComponent<game::EnemyHealthBar>();
    bar->criticalIcon.SetTarget(icon);
    enemy->SetActive(true);
    return bar;
}

// range(0) combat texts, each shown anew every third frame (every fifth hit critical, every seventh a
// heal, every eleventh a miss) and fading and turning every frame. Frame time in microseconds (median,
// p99) beside the same frame with the texts hidden (the baseline), and the most allocations in a frame.
void BM_CombatTextFrame(benchmark::State& state) {
    engine::TestHost host;
    const auto count = static_cast<int>(state.range(0));
    std::vector<game::EnemyHealthBar*> bars;
    for (int i = 0; i < count; ++i) bars.push_back(CombatText(i));
    int frame = 0;
    const auto showSome = [&] {
        for (int i = 0; i < count; ++i) {
            const int hit = frame + i;
            if (hit % 3 != 0) continue;
            if (hit % 11 == 0) {
                bars[static_cast<size_t>(i)]->ShowMiss();
            } else if (hit % 7 == 0) {
                bars[static_cast<size_t>(i)]->ShowHealing(static_cast<float>(hit % 40));
            } else {
                bars[static_cast<size_t>(i)]->ShowDamage(static_cast<float>(hit % 400) * 0.37f, hit % 5 == 0);
            }
        }
        ++frame;
    };
    bench::FrameFigures figures(bench::FrameFigures::Unit::Microseconds, kMeasuredFrames);
    for (int i = 0; i < kMeasuredFrames; ++i) figures.TimeBaseline([&] { host.Step(); });
    for (int warm = 0; warm < kWarmFrames; ++warm) {
        showSome();
        host.Step();
    }
    for (auto _ : state) {
        figures.TimeMeasured([&] {
            showSome();
            host.Step();
        });
    }
    figures.Report(state);
}
BENCHMARK(BM_CombatTextFrame)->Arg(50)->Iterations(kMeasuredFrames);

}  // namespace
