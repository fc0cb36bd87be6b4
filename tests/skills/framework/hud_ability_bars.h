#pragma once

#include <filesystem>
#include <memory>

#include "app/screen_templates.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "skills/framework/ui_ability_hud_controller.h"

namespace game::testing {

// The shipped in-run HUD template, for the ability bar it holds. Made and dropped under a host.
class HudAbilityBars {
public:
    // The bar of a copy of the HUD under parent (asleep while parent is inactive); nullptr without the HUD.
    UIAbilityHUDController* Instantiate(engine::GameObject& parent) const {
        engine::GameObject* hud =
            ScreenTemplates::InstantiateLayer(*library_, LayerType::GamePlayLayer, parent.transform());
        return hud != nullptr ? hud->GetComponentInChildren<UIAbilityHUDController>(true) : nullptr;
    }

private:
    std::shared_ptr<engine::TemplateLibrary> library_ =
        ScreenTemplates::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
};

}  // namespace game::testing
