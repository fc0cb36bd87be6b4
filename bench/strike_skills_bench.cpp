#include <benchmark/benchmark.h>

#include <memory>

#include "engine/platform/math.h"
#include "skill_bench_scene.h"
#include "skills/heroes/thunders_wrath_skill.h"

namespace {

// The wrath's landing search over the enemies in range 5 of a hero at the origin: one query for the
// candidates, then one for each candidate's group of radius 2.
void BM_ThundersWrathLandingSearch(benchmark::State& state) {
    bench::SkillScene scene(static_cast<int>(state.range(0)));
    auto skill = std::make_shared<game::ThundersWrathSkill>();
    skill->drawDebugArea = false;
    const auto* logic = static_cast<const game::ThundersWrathSkillLogic*>(scene.Register(skill));
    engine::Vector3 point(0.0f);
    bench::MeasureSkillCall(state, [&] { benchmark::DoNotOptimize(logic->FindLandingPoint(point)); });
    benchmark::DoNotOptimize(point);
}
BENCHMARK(BM_ThundersWrathLandingSearch)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

}  // namespace
