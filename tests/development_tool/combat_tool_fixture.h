#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/enemy_config.h"
#include "core/pool/pool_manager.h"
#include "development_tool/development_tool_controller.h"
#include "devtools/play_mode_combat_debug_settings.h"
#include "enemies/base_enemy_control.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "run/run_start_fixture.h"
#include "run/wave_test_scene.h"

namespace game::testing {

// A main scene with the shipped heroes, a stage 1 of three empty waves that never start (no camera
// turns), and the wave scenes' walker (enemy 1) that test bots can be: the tool's combat actions and keys
// act on its runs.
class CombatToolFixture : public RunStartFixture {
protected:
    CombatToolFixture() {
        holder->EnemyDatabase = std::make_shared<EnemyDatabaseSO>(WaveTestEnemyDatabase());
        engine::GameObject::Create("pools")->AddComponent<PoolManager>();
        registry->SetJobWorkerCount(0);
        gameplay->enemiesController = registry;
        gameplay->enemyTemplates = WaveTestEnemyTemplates();
        AddWaveTestSpawnPoints(*arena);
    }
    ~CombatToolFixture() override {
        PlayModeCombatDebugSettings::BlockHeroDamage = false;
        PlayModeCombatDebugSettings::BlockEnemyDamage = false;
    }

    void StartRun() { ASSERT_TRUE(gameplay->StartNewRun("home")); }

    DevelopmentToolController* Open(const std::string& tab) {
        DevelopmentToolController::OpenEditor();
        DevelopmentToolController* tool = DevelopmentToolController::Instance();
        tool->SelectTab(tab);
        return tool;
    }

    CombatStats* HeroStats() const {
        return gameplay->CurrentPlayer() != nullptr ? gameplay->CurrentPlayer()->GetCombatStats() : nullptr;
    }

    // The inputs of a row, in order.
    std::vector<engine::InputField*> InputsOf(std::string_view row) const {
        std::vector<engine::InputField*> inputs;
        for (const DevelopmentToolControl& control : DevelopmentToolController::Instance()->Controls())
            if (control.kind == DevelopmentToolControlKind::Input && control.row == row && control.object)
                inputs.push_back(control.object->GetComponent<engine::InputField>());
        return inputs;
    }

    static void Type(engine::InputField* input, const std::string& text) {
        ASSERT_NE(input, nullptr);
        input->SetText(text);
        input->EndEdit();
    }

    // The colour of the button of that label; black when there is none.
    static engine::Vector4 ButtonColour(std::string_view label) {
        const DevelopmentToolControl* control = DevelopmentToolController::Instance()->FindControl(label);
        if (control == nullptr) return engine::Vector4(0.0f);
        return control->object->GetComponent<engine::Image>()->color();
    }

    static std::vector<BaseEnemyControl*> LiveEnemies() { return WaveScene::LiveEnemies(); }
};

}  // namespace game::testing
