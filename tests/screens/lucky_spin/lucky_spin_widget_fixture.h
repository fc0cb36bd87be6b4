/*
 * Gives widget tests a scene in which to create single templates and see what the popups show. The
 * constructor fills the config holder, then the layer manager and its opener links, before a test
 * can ask for a popup; afterwards widgets come from the loaded library, and popup state is read
 * through the manager.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/screen_templates.h"
#include "config/config_holder.h"
#include "config/rewards/reward_item_so.h"
#include "engine/content/template_library.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "pets/pet_navigation.h"
#include "screens/common/ui_popup_reward_layer.h"
#include "support/shipped_layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"
#include "ui/layers/ui_full_screen_blocker.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game::testing {

// The shipped Lucky Spin widget templates, the reward and feedback popups under a layer manager as the app
// links them, an input blocker and a reward catalogue with gold and gem icons. Built inside a test
// fixture that owns the host.
class LuckySpinWidgetScene {
public:
    LuckySpinWidgetScene() {
        // An existing holder is reused, since code finds it through Instance(). The reward
        // catalogue is replaced, not added to, so a reused holder does not collect the same rows
        // twice.
        ConfigHolder* holder = ConfigHolder::Instance()
                                   ? &*ConfigHolder::Instance()
                                   : engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->RewardItemSO = std::make_shared<RewardItemSO>();
        // Gold has no background and gem has one, which lets a test tell from the background which
        // reward was picked.
        holder->RewardItemSO->rewardItems.push_back({.RewardType = RewardType::Gold, .Icon = "icons/gold"});
        holder->RewardItemSO->rewardItems.push_back(
            {.RewardType = RewardType::Gem, .Icon = "icons/gem", .Background = "backgrounds/reward_rare"});
        blocker = engine::GameObject::Create("blocker")->AddComponent<UIFullScreenBlocker>();
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;
        layers->layerReferenceSO = std::make_shared<ShippedLayerCatalogue>(
            std::initializer_list<LayerType>{LayerType::PopupRewardLayer, LayerType::PopupFeedbackLayer});
        LayerOpenerLinks::Get().CreateRewardGroup = &PetNavigation::CreateRewardGroup;
        LayerOpenerLinks::Get().InitResourceLayers = &PetNavigation::InitResourceLayers;
    }

    // Null when the template could not be instantiated and also when its root object carries no T;
    // a component further down the template is not looked for.
    template <class T>
    T* Make(const std::string& templateName, engine::Transform* parent = nullptr) {
        engine::GameObject* made =
            library->Instantiate(templateName, engine::Vector3(0.0f), engine::IdentityRotation(), parent);
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }

    // Gives the layer as the manager holds it, whether or not it is on show at the moment.
    UIPopupRewardLayer* RewardPopup() const {
        return dynamic_cast<UIPopupRewardLayer*>(layers->GetLayerBase(LayerType::PopupRewardLayer));
    }
    // The feedback popup's message; empty when none was shown.
    std::string Feedback() const {
        auto* popup =
            dynamic_cast<UIPopupFeedbackLayer*>(layers->GetLayerBase(LayerType::PopupFeedbackLayer));
        return popup != nullptr ? popup->data().Content : std::string{};
    }

    // Loaded by the initializer, so the templates are ready before the constructor body runs.
    std::shared_ptr<engine::TemplateLibrary> library =
        ScreenTemplates::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
    UIFullScreenBlocker* blocker = nullptr;
    // Not owned here: it goes with its game object, and both lookups above go through it without a
    // check.
    LayerManager* layers = nullptr;
};

}  // namespace game::testing
