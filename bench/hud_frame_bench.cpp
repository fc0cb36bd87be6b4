#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/screen_templates.h"
#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/presentation/game_feel_config_so.h"
#include "config/presentation/presentation_json.h"
#include "core/game_event_bus.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "engine/content/template_library.h"
#include "engine/fx/shader_library.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "frame_figures.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "screens/run/ui_game_play_layer.h"

namespace {

constexpr int kHudFrames = 3000;
constexpr int kHudWarmFrames = 240;

// What moves on the HUD in a steady run, frame by frame: a kill every 20 frames (the bar's markers
// slide), the one-second tick every 60, the four animated attack values and the damage text changed every
// 30 (each count runs 0.4 s), and a burning status that starts and ends every 120 (its overlay fades).
class HudRunDriver {
public:
    explicit HudRunDriver(game::PlayerControl& hero) : hero_(hero) {}

    void Frame() {
        if (frame_ % 20 == 0) {
            ++snapshot_.CurrentScore;
            game::GameEventManager::OnProgressionBarChanged.Invoke(snapshot_);
        }
        if (frame_ % 60 == 0) game::TimeService::OnSecondTick.Invoke();
        if (frame_ % 30 == 0) {
            const float step = static_cast<float>(frame_ / 30 % 8);
            game::CombatStats& stats = *hero_.GetCombatStats();
            stats.SetDamagePunch(10 + step);
            stats.SetRangePunch(3 + step * 0.1f);
            stats.SetRatePunch(0.8f + step * 0.01f);
            stats.SetCriticalChange(10 + step);
            stats.SetCriticalDamage(1.5f + step * 0.1f);
        }
        if (frame_ % 120 == 0) {
            hero_.GameplayStats()->ApplyDotDamage(
                {.status = game::PlayerStatusEffectType::Burning, .duration = 100});
        } else if (frame_ % 120 == 60) {
            hero_.GameplayStats()->ClearStatusEffects();
        }
        ++frame_;
    }

private:
    game::PlayerControl& hero_;
    game::ProgressionBarSnapshot snapshot_{
        .HighScore = 40, .HasHighScore = true, .ShouldDisplayHighScore = true};
    int frame_ = 0;
};

// The in-run HUD as its template lays it out, over a hero, in a run that changes what the HUD shows
// every few frames. Each iteration is one frame: the host's step with the run's changes. The baseline is
// the same frames with the HUD asleep; ratio is the HUD's frame over that.
void BM_HudFrame(benchmark::State& state) {
    engine::TestHost host;
    const std::filesystem::path content(OSTIV_CONTENT_DIR);
    engine::LoadShaderLibrary(content / "Shaders.json");
    auto* holder = engine::GameObject::Create("config")->AddComponent<game::ConfigHolder>();
    holder->GameFeelConfig = game::LoadContentObject<game::GameFeelConfigSO>(content, "GameFeelConfigSO");
    game::DataManager::PlayerData.emplace().LevelDisplay = 1;
    engine::GameObject* heroObject = engine::GameObject::Create("hero");
    heroObject->AddComponent<game::PlayerGameplayStats>();
    auto* hero = heroObject->AddComponent<game::PlayerControl>();
    hero->Init({.DamagePunch = 10,
                .RangePunch = 3,
                .CriticalChange = 10,
                .CriticalDamage = 1.5f,
                .RatePunch = 0.8f,
                .Health = 120});
    engine::GameObject* canvas = engine::GameObject::Create("canvas");
    canvas->AddComponent<engine::Canvas>();
    const std::shared_ptr<engine::TemplateLibrary> screens =
        game::ScreenTemplates::Load(content / "ScreenTemplates");
    engine::GameObject* hudObject = screens->Instantiate("GamePlayLayer", engine::Vector3(0.0f),
                                                         engine::IdentityRotation(), canvas->transform());
    auto* hud = hudObject->GetComponent<game::UIGamePlayLayer>();
    if (hud == nullptr) {
        state.SkipWithError("the HUD template has no HUD");
        return;
    }
    hud->ShowLayerAsync();
    HudRunDriver run(*hero);
    const auto frame = [&] {
        run.Frame();
        host.Step();
    };

    bench::FrameFigures figures(bench::FrameFigures::Unit::Microseconds, kHudFrames);
    hudObject->SetActive(false);
    for (int i = 0; i < kHudFrames; ++i) figures.TimeBaseline(frame);
    hudObject->SetActive(true);
    for (int i = 0; i < kHudWarmFrames; ++i) frame();
    for (auto _ : state) figures.TimeMeasured(frame);
    figures.Report(state);
    game::DataManager::PlayerData.reset();
}
BENCHMARK(BM_HudFrame)->Iterations(kHudFrames);

}  // namespace
