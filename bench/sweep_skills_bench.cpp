#include <benchmark/benchmark.h>

#include <memory>

#include "skill_bench_scene.h"
#include "skills/heroes/issen_skill.h"
#include "skills/heroes/shadow_dance_skill.h"
#include "skills/heroes/wind_cyclone_skill.h"

namespace {

// One Issen slash, 1.5 wide and 10 long ahead of the hero.
void BM_IssenSlash(benchmark::State& state) {
    bench::SkillScene scene(static_cast<int>(state.range(0)));
    auto skill = std::make_shared<game::IssenSkill>();
    skill->BaseLength = 10;
    game::SkillBaseLogic* logic = scene.Register(skill);
    bench::MeasureSkillCall(state, [&] { logic->Activate(); });
}
BENCHMARK(BM_IssenSlash)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

// One 60 Hz frame of a cyclone sweeping its band through the disc; a new one is cast, untimed, when the
// last has covered its 7.5 units.
void BM_WindCycloneFrame(benchmark::State& state) {
    bench::SkillScene scene(static_cast<int>(state.range(0)));
    auto skill = std::make_shared<game::WindCycloneSkill>();
    skill->drawDebugArea = false;
    auto* logic = static_cast<game::WindCycloneSkillLogic*>(scene.Register(skill));
    bench::MeasureSkillCall(
        state, [&] { logic->Tick(1.0f / 60.0f); },
        [&] {
            if (logic->Cyclones().empty()) logic->Activate();
        });
}
BENCHMARK(BM_WindCycloneFrame)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

// A dance frame that makes one strike on every enemy in range 5.
void BM_ShadowDanceStrike(benchmark::State& state) {
    bench::SkillScene scene(static_cast<int>(state.range(0)));
    auto skill = std::make_shared<game::ShadowDanceSkill>();
    skill->skillDuration = 1e9f;
    skill->hitCount = 1 << 30;
    skill->drawDebugArea = false;
    game::SkillBaseLogic* logic = scene.Register(skill);
    logic->Activate();
    bench::MeasureSkillCall(state, [&] { logic->Tick(skill->HitInterval()); });
}
BENCHMARK(BM_ShadowDanceStrike)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

}  // namespace
