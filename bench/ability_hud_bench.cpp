#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/screen_templates.h"
#include "config/config_holder.h"
#include "config/hero_database.h"
#include "data/data_manager.h"
#include "engine/content/template_library.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "frame_figures.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "run/gameplay_manager.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/ui_ability_hud_controller.h"
#include "skills/heroes/engetsu_skill.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The run screen's bar over an owned hero at level 5 with three skills attached, each cooling down from
// 300 s (a new text every sixth frame). Each iteration is one frame: the skills' timers (the baseline),
// then the bar's update on the run's update event. allocs_per_frame is the most any frame of the bar
// allocated; ratio is the bar's median over the baseline's.
void BM_AbilityBarFrame(benchmark::State& state) {
    engine::Host host;
    auto* holder = engine::GameObject::Create("config")->AddComponent<game::ConfigHolder>();
    holder->HeroDatabase = std::make_shared<game::HeroDatabaseSO>();
    holder->HeroDatabase->SetHeroes({std::make_shared<game::HeroData>(
        game::HeroData{.HeroID = 1, .LogicType = game::HeroLogicType::Samurai, .ExclusiveSkills = {1}})});
    game::PlayerData& save = game::DataManager::PlayerData.emplace();
    save.HeroMasteryDataList.emplace().push_back(game::HeroMasteryData{1, 1});
    save.LevelDisplay = 5;
    save.LevelProgress = 5;
    engine::GameObject* heroObject = engine::GameObject::Create("hero");
    heroObject->AddComponent<game::PlayerGameplayStats>();
    auto* hero = heroObject->AddComponent<game::PlayerControl>();
    hero->heroId = 1;
    hero->Init({.DamagePunch = 10, .RangePunch = 2, .CriticalDamage = 2, .RatePunch = 1, .Health = 100});
    auto* abilities = engine::GameObject::Create("abilities")->AddComponent<game::AbilitiesManager>();
    engine::GameObject* screen = engine::GameObject::Create("GamePlayLayer");
    screen->AddComponent<engine::RectTransform>();
    // The in-run HUD's bar, as its template lays it out.
    const std::shared_ptr<engine::TemplateLibrary> screens =
        game::ScreenTemplates::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
    engine::GameObject* hud = screens->Instantiate("GamePlayLayer", engine::Vector3(0.0f),
                                                   engine::IdentityRotation(), screen->transform());
    game::UIAbilityHUDController* bar =
        hud != nullptr ? hud->GetComponentInChildren<game::UIAbilityHUDController>() : nullptr;
    if (bar == nullptr) {
        state.SkipWithError("the HUD template has no ability bar");
        game::DataManager::PlayerData.reset();
        return;
    }
    std::vector<game::AbilityRuntimeInstance*> instances;
    for (int i = 0; i < 3; ++i) {
        auto skill = std::make_shared<game::EngetsuSkill>();
        skill->Name = "Engetsu strike of the samurai";
        skill->Icon = "Icons/Skills/Samurai/Engetsu_Strike";
        skill->SkillCoolDown = 300.0f + static_cast<float>(i);
        hero->GetCombatStats()->SkillAttached().push_back(skill);
        instances.push_back(abilities->RegisterAbility(skill, heroObject));
        instances.back()->Trigger();
    }
    bar->SyncAttachedSkills();
    const auto frame = [&] { abilities->UpdateAbilities(kFrame); };
    for (int i = 0; i < 120; ++i) {  // every list has grown and every text has been drawn
        frame();
        game::GameplayManager::OnUpdateEvent.Invoke(kFrame);
    }

    bench::FrameFigures figures(bench::FrameFigures::Unit::Nanoseconds,
                                static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        figures.TimeBaseline(frame);
        figures.TimeMeasured([] { game::GameplayManager::OnUpdateEvent.Invoke(kFrame); });
    }
    figures.Report(state);
    game::DataManager::PlayerData.reset();
}
BENCHMARK(BM_AbilityBarFrame)->Iterations(5000);

}  // namespace
