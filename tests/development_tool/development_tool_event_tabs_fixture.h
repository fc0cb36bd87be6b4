#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/layer_type.h"
#include "development_tool/development_tool_tab_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "events/carnival/carnival_config_so.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_service.h"
#include "events/fortune/fortune_quest_so.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_quest_fixture.h"
#include "events/fortune/service/fortune_service.h"
#include "support/counting_layers.h"
#include "ui/layers/layer_manager.h"

namespace game::testing {

// A record that has completed the runs the carnival asks (so the carnival has started), a carnival of four
// tasks on three days (cups 3, 4, 5, 6) and a fortune of both wheels with one quest each; the editor is open.
class DevelopmentToolEventTabsTest : public DevelopmentToolTabTest {
protected:
    DevelopmentToolEventTabsTest() {
        AddTask("d1_kill", 1, CarnivalTaskType::KillEnemies, 10, 3);
        AddTask("d1_patrol", 1, CarnivalTaskType::QuickPatrol, 3, 4);
        AddTask("d2_runs", 2, CarnivalTaskType::KillEnemies, 3, 5);
        AddTask("d3_gems", 3, CarnivalTaskType::SpendGems, 5, 6);
        holder->CarnivalConfigSO = carnival;
        DataManager::PlayerData->CompletedRunCount = carnival->UnlockCompletedRuns;

        fortune->RotationOrder = std::make_shared<FortuneRotationSO>();
        fortune->EquipmentFortune = FortuneTestWheel<EquipmentFortuneSO>("eq");
        fortune->PetFortune = FortuneTestWheel<PetFortuneSO>("pet");
        fortune->EquipmentFortuneQuest = std::make_shared<EquipmentFortuneQuestSO>();
        fortune->EquipmentFortuneQuest->Records = {
            FortuneTestQuest("eq_kills", FortuneQuestType::KillEnemies, 5)};
        fortune->PetFortuneQuest = std::make_shared<PetFortuneQuestSO>();
        fortune->PetFortuneQuest->Records = {FortuneTestQuest("pet_kills", FortuneQuestType::KillEnemies, 7)};
        holder->FortuneConfigSO = fortune;
    }
    ~DevelopmentToolEventTabsTest() override {
        CarnivalRuntime::Clear();
        FortuneRuntime::Clear();
    }

    void AddTask(std::string id, int day, CarnivalTaskType type, int target, int cups) {
        auto task = std::make_shared<CarnivalTaskConfig>();
        task->TaskId = std::move(id);
        task->Day = day;
        task->Type = type;
        task->Target = target;
        task->CupPoints = cups;
        carnival->Tasks.push_back(task);
    }

    static CarnivalService& Carnival() { return *CarnivalRuntime::Service; }
    static FortuneService& Fortune() { return *FortuneRuntime::Service; }
    static CarnivalTaskSave& Task(std::string_view id) { return *Carnival().GetTaskSave(id); }

    // The row of the number row labelled so; none when the tab shows none.
    engine::Transform* NumberRow(std::string_view label) const {
        for (const DevelopmentToolControl& control : tool->Controls()) {
            if (control.kind == DevelopmentToolControlKind::Label && control.label == label &&
                control.object && (control.row == "CarnivalNumber" || control.row == "FortuneNumber"))
                return control.object->transform()->parent();
        }
        return nullptr;
    }
    engine::InputField* NumberInput(std::string_view label) const {
        engine::Transform* row = NumberRow(label);
        return row != nullptr ? row->gameObject()->GetComponentInChildren<engine::InputField>() : nullptr;
    }
    // Types the text into the number row and ends the edit.
    void Type(std::string_view label, const std::string& text) const {
        engine::InputField* input = NumberInput(label);
        ASSERT_NE(input, nullptr) << label;
        input->SetText(text);
        input->EndEdit();
    }
    // Presses the step button of the number row; false when the row has none of that label.
    bool PressStep(std::string_view label, std::string_view step) const {
        engine::Transform* row = NumberRow(label);
        for (const DevelopmentToolControl& control : tool->Controls()) {
            if (control.kind != DevelopmentToolControlKind::Button || control.label != step ||
                !control.object || control.object->transform()->parent() != row)
                continue;
            control.object->GetComponent<engine::Button>()->Press();
            return true;
        }
        return false;
    }
    // The caption the button of that label shows; empty when there is none.
    std::string Caption(std::string_view label) const {
        const DevelopmentToolControl* control = tool->FindControl(label);
        if (control == nullptr || control->kind != DevelopmentToolControlKind::Button) return {};
        return control->object->GetComponentInChildren<engine::Text>()->text();
    }

    // A screen manager over the main menu, with counting screens of the main menu and of these types.
    LayerManager* MakeScreens(const std::vector<LayerType>& screens) {
        std::vector<LayerType> types = {LayerType::MainMenuLayer, LayerType::NavigationBarLayer,
                                        LayerType::CurrencyLayer, LayerType::HeartLayer,
                                        LayerType::GemLayer,      LayerType::MaintainInternetLayer};
        types.insert(types.end(), screens.begin(), screens.end());
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        LayerManager* layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = std::make_shared<CountingLayerCatalogue>(types);
        layers->ShowMainMenuLayer();
        host.Step(kFramesPerScreenGroup);
        return layers;
    }

    static constexpr int kFramesPerScreenGroup = 3;
    std::shared_ptr<CarnivalConfigSO> carnival = std::make_shared<CarnivalConfigSO>();
    std::shared_ptr<FortuneConfigSO> fortune = std::make_shared<FortuneConfigSO>();
};

}  // namespace game::testing
