#include <benchmark/benchmark.h>

#include <memory>

#include "enemies/enemies_controller.h"
#include "hero/player_control.h"
#include "skill_bench_scene.h"
#include "skills/heroes/bullet_spin_skill.h"
#include "skills/heroes/qi_blast_skill.h"
#include "skills/heroes/wind_collapse_skill.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One 60 Hz frame of a collapse's charge: every enemy in range 5 stunned and its swirl queued; the queued
// knockbacks are applied, untimed, between frames.
void BM_WindCollapseChargeFrame(benchmark::State& state) {
    bench::SkillScene scene(static_cast<int>(state.range(0)));
    auto skill = std::make_shared<game::WindCollapseSkill>();
    skill->drawDebugArea = false;
    game::SkillBaseLogic* logic = scene.Register(skill);
    logic->OnCastStart();
    bench::MeasureSkillCall(
        state, [&] { logic->Tick(kFrame); }, [&] { scene.registry->UpdateQueuedKnockbacks(kFrame); });
}
BENCHMARK(BM_WindCollapseChargeFrame)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

// One 60 Hz frame of a qi beam 5 long and 1 wide that ticks every frame, turning after its target.
void BM_QiBlastTick(benchmark::State& state) {
    bench::SkillScene scene(static_cast<int>(state.range(0)));
    auto skill = std::make_shared<game::QiBlastSkill>();
    skill->duration = 1e9f;
    skill->tickInterval = kFrame;
    skill->drawDebugArea = false;
    game::SkillBaseLogic* logic = scene.Register(skill);
    logic->OnCastStart();
    logic->Activate();
    bench::MeasureSkillCall(state, [&] { logic->Tick(kFrame); });
}
BENCHMARK(BM_QiBlastTick)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

// A spin frame that makes one pass over every enemy within the hero's range of 5.
void BM_BulletSpinPass(benchmark::State& state) {
    bench::SkillScene scene(static_cast<int>(state.range(0)));
    auto skill = std::make_shared<game::BulletSpinSkill>();
    skill->duration = 1e9f;
    game::SkillBaseLogic* logic = scene.Register(skill);
    logic->Activate();
    const float interval = scene.hero->EffectiveAttackInterval();
    bench::MeasureSkillCall(state, [&] { logic->Tick(interval); });
}
BENCHMARK(BM_BulletSpinPass)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

}  // namespace
