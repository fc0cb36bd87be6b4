#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/content_loading.h"
#include "config/camera_config_so.h"
#include "config/config_holder.h"
#include "config/hero_database.h"
#include "config/stage_config.h"
#include "config/stage_database.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/test_host.h"
#include "equipment/equipment_run_state.h"
#include "hero/hero_templates.h"
#include "run/camera/camera_control.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"
#include "support/analytics_ready.h"

namespace game::testing {

// A campaign-like mode playing stage 1 of the configuration, with the run-start answers a test sets.
class ConfiguredRunMode : public RunModeBase {
public:
    ConfiguredRunMode() : RunModeBase(RunModeType::Campaign) {}
    std::shared_ptr<StageConfigSO> ResolveStage() override {
        return ConfigHolder::Instance() ? ConfigHolder::Instance()->GetStageConfig(1) : nullptr;
    }
    EnemyScaling GetEnemyScaling(int32_t) override { return EnemyScaling::None; }
    float PlayerDamageMultiplier() override { return damageMultiplier; }
    bool UsesMainMenuUpgrades() override { return usesMainMenuUpgrades; }
    void OnRunStarted() override {
        if (onRunStarted) onRunStarted();
    }

    float damageMultiplier = 1;
    bool usesMainMenuUpgrades = true;
    std::function<void()> onRunStarted;
};

// A main scene ready for a run from the start button: the shipped heroes with their templates, stage 1 of
// three waves that spawn nothing, an arena, an enemy registry and a new player. Records the waves that
// start and the analytics events sent.
class RunStartFixture : public ::testing::Test {
protected:
    RunStartFixture() {
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AnalyticsService>(analytics));
        StartAnalyticsGranted(host);
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        LoadHeroContent(*holder, OSTIV_CONTENT_DIR, nullptr);
        holder->HeroDatabase->HeroTemplates =
            HeroTemplates::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "HeroTemplates");
        holder->StageDatabase = std::make_shared<StageDatabaseSO>();
        holder->StageDatabase->Stages = {MakeStage(1, 3)};
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        DataManager::NormalizeHeroMasteryData();  // as loading does: the new player owns a hero
        registry = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        arena = engine::GameObject::Create("arena")->AddComponent<EnvironmentControl>();
        gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        gameplay->environmentControl = arena;
        GameplayManager::OnWaveStarted +=
            MulticastDelegate<int>::Handler::Closure([this](int wave) { wavesStarted.push_back(wave); });
    }
    ~RunStartFixture() override {
        EquipmentRunState::EndRun();
        DataManager::PlayerData.reset();
    }

    // A stage of `waves` waves without enemies.
    static std::shared_ptr<StageConfigSO> MakeStage(int32_t id, int waves) {
        auto stage = std::make_shared<StageConfigSO>();
        stage->StageID = id;
        StageEnemyConfig empty;
        empty.EnemyCountRemain = 0;
        stage->StageEnemyConfigs.assign(static_cast<size_t>(waves), empty);
        return stage;
    }

    // The main camera, moving to the run pose over `transitionSeconds` on the InGame state.
    static CameraControl* AddCamera(float transitionSeconds) {
        engine::GameObject* object = engine::GameObject::Create("camera");
        auto* camera = object->AddComponent<CameraControl>();
        camera->targetCamera = object->AddComponent<engine::Camera>();
        auto config = std::make_shared<CameraConfigSO>();
        config->TransitionDuration = transitionSeconds;
        camera->cameraConfig = config;
        return camera;
    }

    int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& event : analytics->Events()) count += event.name == name ? 1 : 0;
        return count;
    }

    engine::TestHost host{{.frameSeconds = 0.25f}};
    std::shared_ptr<engine::SandboxAnalytics> analytics = std::make_shared<engine::SandboxAnalytics>();
    ConfigHolder* holder = nullptr;
    EnemiesController* registry = nullptr;
    EnvironmentControl* arena = nullptr;
    GameplayManager* gameplay = nullptr;
    std::vector<int> wavesStarted;
};

}  // namespace game::testing
