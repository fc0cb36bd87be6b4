#include <benchmark/benchmark.h>

#include <memory>

#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"
#include "skill_bench_scene.h"
#include "skills/heroes/hunting_tornado_skill.h"
#include "skills/heroes/qi_trap_skill.h"
#include "skills/heroes/static_field_skill.h"

namespace {

// Reaches the whole disc of enemies from any point near its middle.
constexpr float kWholeDisc = 25.0f;
constexpr float kForever = 1e9f;

// The enemy nearest to the origin: the areas are laid there.
game::BaseEnemyControl* MiddleEnemy() {
    game::BaseEnemyControl* nearest = nullptr;
    for (game::BaseEnemyControl* enemy : game::EnemiesController::Instance()->GetEnemiesInRange({}, 20.0f)) {
        if (nearest == nullptr ||
            glm::length(enemy->transform()->position()) < glm::length(nearest->transform()->position()))
            nearest = enemy;
    }
    return nearest;
}

// One frame of a lasting area laid on the middle enemy, covering the whole disc, that ticks every frame.
template <class Skill>
void MeasureAreaTick(benchmark::State& state) {
    bench::SkillScene scene(static_cast<int>(state.range(0)));
    auto skill = std::make_shared<Skill>();
    skill->duration = kForever;
    skill->radius = kWholeDisc;
    skill->drawDebugArea = false;
    game::SkillBaseLogic* logic = scene.Register(skill);
    scene.hero->SetCurrentTarget(MiddleEnemy());
    logic->Activate();
    bench::MeasureSkillCall(state, [&] { logic->Tick(skill->tickInterval); });
}

// One tornado frame that deals a tick to every enemy of the disc.
void BM_HuntingTornadoTick(benchmark::State& state) {
    MeasureAreaTick<game::HuntingTornadoSkill>(state);
}
BENCHMARK(BM_HuntingTornadoTick)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

// One trap frame that hits every enemy of the disc and queues its pull toward the centre.
void BM_QiTrapTickWithPulls(benchmark::State& state) {
    MeasureAreaTick<game::QiTrapSkill>(state);
}
BENCHMARK(BM_QiTrapTickWithPulls)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

// One discharge at the middle enemy that hits and stuns every enemy of the disc.
void BM_StaticFieldExplosion(benchmark::State& state) {
    bench::SkillScene scene(static_cast<int>(state.range(0)));
    auto skill = std::make_shared<game::StaticFieldSkill>();
    skill->radius = kWholeDisc;
    skill->stunTarget = game::StunTarget::All;
    skill->drawDebugArea = false;
    auto* logic = static_cast<game::StaticFieldSkillLogic*>(scene.Register(skill));
    game::BaseEnemyControl* middle = MiddleEnemy();
    bench::MeasureSkillCall(state, [&] { logic->Explode(middle); });
}
BENCHMARK(BM_StaticFieldExplosion)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

}  // namespace
