#include <benchmark/benchmark.h>

#include <memory>

#include "skill_bench_scene.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/heroes/bullet_rain_skill.h"
#include "skills/heroes/frozen_field_skill.h"

namespace {

// One rain frame that deals its pass (a slow and a hit) on every enemy: the frame lasts an attack interval.
void BM_BulletRainPass(benchmark::State& state) {
    bench::SkillScene scene(static_cast<int>(state.range(0)));
    auto skill = std::make_shared<game::BulletRainSkill>();
    skill->duration = 1e9f;
    skill->radius = 20;
    game::SkillBaseLogic* logic = scene.Register(skill);
    logic->Activate();
    bench::MeasureSkillCall(state, [&] { logic->Tick(1.0f); });
}
BENCHMARK(BM_BulletRainPass)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

// One field frame that deals its tick on every enemy: the frame lasts an attack interval.
void BM_FrozenFieldTick(benchmark::State& state) {
    bench::SkillScene scene(static_cast<int>(state.range(0)));
    auto skill = std::make_shared<game::FrozenFieldSkill>();
    skill->duration = 1e9f;
    game::AbilityRuntimeInstance* instance = scene.RegisterInstance(skill);
    instance->AddSpecialStatBonus(game::FrozenFieldSkill::KeyRadius, 20);
    game::SkillBaseLogic* logic = instance->Logic();
    logic->Activate();
    bench::MeasureSkillCall(state, [&] { logic->Tick(1.0f); });
}
BENCHMARK(BM_FrozenFieldTick)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

}  // namespace
