/*
 * Measures the CPU time and allocations of an area hit, a skill activation, a cooldown update and
 * an effect spawn with its release. Each benchmark builds its scene untimed, then hands one lambda
 * to MeasureSkillCall, which calls it once to warm up and then once per timed iteration. The
 * lambdas capture locals by reference, so hosts, scenes and counters stay alive until the
 * measuring call returns.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "enemies/enemies_controller.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "hero/player_control.h"
#include "skill_bench_scene.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/engetsu_skill.h"

namespace {

// Gives access to the inherited DamageEnemiesInRange with no ability registered and no hero
// created, so the timing holds the area hit alone.
struct AreaLogic : game::SkillBaseLogic {
    AreaLogic() : game::SkillBaseLogic(game::SkillType::BulletRain) {}
    void Activate() override {}
};

// One area hit of radius 5 at the origin over count enemies.
void BM_DamageEnemiesInRange(benchmark::State& state) {
    engine::Host host;
    auto* registry = engine::GameObject::Create("enemies")->AddComponent<game::EnemiesController>();
    bench::SpawnSkillTargets(static_cast<int>(state.range(0)));
    registry->CompleteJobsAndSync(0.0f);
    AreaLogic logic;
    const game::DamageInfo info{};
    int hit = 0;
    // Each call overwrites hit, so the counter shows the last call's result, not a sum over
    // iterations.
    bench::MeasureSkillCall(state, [&] { hit = logic.DamageEnemiesInRange({0, 0, 0}, 5.0f, info, true); });
    state.counters["hit"] = hit;
}
BENCHMARK(BM_DamageEnemiesInRange)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

// One Engetsu strike of the hero at the origin over count enemies.
void BM_EngetsuStrike(benchmark::State& state) {
    bench::SkillScene scene(static_cast<int>(state.range(0)));
    game::SkillBaseLogic* logic = scene.Register(std::make_shared<game::EngetsuSkill>());
    bench::MeasureSkillCall(state, [&] { logic->Activate(); });
}
BENCHMARK(BM_EngetsuStrike)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

// The manager's timers over 24 instances cooling down, and the hero's fan-out over them.
void BM_UpdateAbilities(benchmark::State& state) {
    engine::Host host;
    game::PlayerControl* hero = bench::MakeSkillHero();
    auto* abilities = engine::GameObject::Create("abilities")->AddComponent<game::AbilitiesManager>();
    for (int i = 0; i < 24; ++i) {
        auto skill = std::make_shared<game::EngetsuSkill>();
        // Far longer than the run: 5001 calls of 0.016 s, the warm-up included, advance about 80
        // s, so the cooldowns are still running at the end.
        skill->SkillCoolDown = 1e9f;
        abilities->RegisterAbility(skill, hero->gameObject())->Trigger();
    }
    float ticked = 0;
    bench::MeasureSkillCall(state, [&] {
        abilities->UpdateAbilities(0.016f);
        abilities->ForEachLogic(hero->gameObject(), [&ticked](game::SkillBaseLogic& logic) {
            logic.Tick(0.016f);
            ticked += 1;
        });
    });
    benchmark::DoNotOptimize(ticked);
}
BENCHMARK(BM_UpdateAbilities)->Iterations(5000);

// A warm effect pool: one spawn and one release of a pooled effect.
void BM_VfxPoolSpawnRelease(benchmark::State& state) {
    engine::Host host;
    engine::GameObject* prefab = engine::GameObject::Create("Fx_Template");
    // The warm-up call does the first spawn and release, so the cost of filling the pool stays out
    // of the reported figures.
    bench::MeasureSkillCall(state, [&] {
        const std::shared_ptr<game::SkillVfxInstance> effect =
            game::SkillVfxInstance::SpawnAt(prefab, {1, 0, 0});
        effect->Release();
    });
}
BENCHMARK(BM_VfxPoolSpawnRelease)->Iterations(5000);

}  // namespace
