#include "screens/auto_play/passes/auto_play_pass_steps.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_driver.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_manager.h"
#include "ui/notify/notify_element.h"

namespace game {

namespace {

// Presses the top group's own control that ends it (a claim, a skip, a tap to continue, a close or back
// button); false when it has none that takes the press.
bool PressTopGroupsClose() {
    static constexpr std::array<std::string_view, 5> kCloseNames{"ClaimButton", "SkipButton", "TapToContinue",
                                                                 "CloseButton", "BackButton"};
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    for (LayerType layerType : layers->GetLastGroupShowingLayerTypes()) {
        for (std::string_view name : kCloseNames) {
            engine::GameObject* button = FindInLayer(layerType, name);
            if (button != nullptr && engine::UiDriver().Press(*button)) return true;
        }
    }
    return false;
}

// A layer drawn over the screens without a group of its own on the stack takes every press until its own
// control is pressed: a reward popup its claim, a feedback notice a tap on its message. True when such a
// press was made.
bool PressUnstackedClose() {
    static constexpr std::array<std::pair<LayerType, std::string_view>, 2> kUnstackedCloses{
        {{LayerType::PopupRewardLayer, "ClaimButton"}, {LayerType::PopupFeedbackLayer, "Panel"}}};
    for (const auto& [layerType, name] : kUnstackedCloses) {
        engine::GameObject* close = FindInLayer(layerType, name);
        if (close != nullptr && engine::UiDriver().Press(*close)) return true;
    }
    return false;
}

// Scrolls the nearest scroll view that holds the target until the target's centre lies in its viewport,
// as a finger's drag would; a target it cannot bring there stays where the last try left it.
void BringIntoView(engine::GameObject& target) {
    const engine::RectTransform* rect = target.GetComponent<engine::RectTransform>();
    engine::ScrollRect* scroll = target.GetComponentInParent<engine::ScrollRect>();
    if (rect == nullptr || scroll == nullptr || scroll->viewport() == nullptr) return;
    const auto inView = [rect, scroll] {
        const engine::Rect view = engine::CornersBounds(scroll->viewport()->GetScreenCorners());
        return view.Contains(engine::CornersBounds(rect->GetScreenCorners()).center());
    };
    constexpr int kTries = 20;
    for (int tried = 0; tried <= kTries && !inView(); ++tried) {
        // From the start of the list (its top, or its left) towards its end.
        const float position = static_cast<float>(tried) / kTries;
        if (scroll->vertical()) {
            scroll->SetVerticalNormalizedPosition(1.0f - position);
        } else {
            scroll->SetHorizontalNormalizedPosition(position);
        }
    }
}

// Brings the target into view and presses it; false while it does not take the press. A notice or popup
// drawn over it without a group of its own is sent away first, as a player taps it away.
bool PressInView(engine::GameObject* target) {
    if (target == nullptr) return false;
    BringIntoView(*target);
    if (engine::UiDriver().Press(*target)) return true;
    PressUnstackedClose();
    return false;
}

// The active object of that name in the shown layers, the top group's first, or nullptr.
engine::GameObject* FindShown(std::string_view name) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return nullptr;
    for (LayerType layerType : layers->GetLastGroupShowingLayerTypes())
        if (engine::GameObject* found = FindInLayer(layerType, name)) return found;
    for (LayerType layerType : layers->GetShowingLayerTypes())
        if (engine::GameObject* found = FindInLayer(layerType, name)) return found;
    return nullptr;
}

AutoPlayPassStep Advancing(std::string name, std::function<bool(float)> advance) {
    return {std::move(name), std::move(advance), {}};
}

}  // namespace

engine::GameObject* FindInLayer(LayerType layerType, std::string_view name) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    LayerBase* layer = layers ? layers->GetLayerBase(layerType) : nullptr;
    if (layer == nullptr) return nullptr;
    for (engine::Transform* at : layer->gameObject()->GetComponentsInChildren<engine::Transform>())
        if (at->gameObject()->name() == name) return at->gameObject();
    return nullptr;
}

bool BadgeIsLit(const engine::GameObject* control) {
    if (control == nullptr) return false;
    const std::vector<NotifyElement*> badges = control->GetComponentsInChildren<NotifyElement>();
    return std::any_of(badges.begin(), badges.end(),
                       [](const NotifyElement* badge) { return badge->IsShowing(); });
}

bool MenuIsSettled() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    return layers && !layers->IsShowing() && !layers->HasPopupGroupOnTop() &&
           layers->IsTopLayer(LayerType::MainMenuLayer);
}

AutoPlayPassStep PressStep(std::string objectName) {
    std::string name = "press " + objectName;
    return Advancing(std::move(name), [objectName = std::move(objectName)](float /*secondsInStep*/) {
        const engine::Ref<LayerManager> layers = LayerManager::Instance();
        return layers && !layers->IsShowing() && PressInView(FindShown(objectName));
    });
}

AutoPlayPassStep PressInLayerStep(LayerType layerType, std::string objectName) {
    std::string name = "press " + objectName;
    return PressObjectStep(std::move(name), [layerType, objectName = std::move(objectName)] {
        return FindInLayer(layerType, objectName);
    });
}

AutoPlayPassStep PressObjectStep(std::string name, std::function<engine::GameObject*()> find) {
    return Advancing(std::move(name), [find = std::move(find)](float /*secondsInStep*/) {
        const engine::Ref<LayerManager> layers = LayerManager::Instance();
        if (!layers || layers->IsShowing()) return false;
        return PressInView(find());
    });
}

AutoPlayPassStep DecideStep(std::string name, std::function<std::vector<AutoPlayPassStep>()> decide) {
    return {std::move(name), {}, std::move(decide)};
}

AutoPlayPassStep WaitOnTopStep(LayerType layerType, std::string screenName) {
    return Advancing("wait for " + std::move(screenName), [layerType](float /*secondsInStep*/) {
        const engine::Ref<LayerManager> layers = LayerManager::Instance();
        return layers && layers->IsTopLayer(layerType);
    });
}

AutoPlayPassStep SettleStep(float seconds) {
    return Advancing("settle", [seconds](float secondsInStep) { return secondsInStep >= seconds; });
}

AutoPlayPassStep WaitUntilStep(std::string name, std::function<bool()> reached) {
    return Advancing(std::move(name),
                     [reached = std::move(reached)](float /*secondsInStep*/) { return reached(); });
}

AutoPlayPassStep BackToStep(LayerType layerType, std::string screenName) {
    return Advancing("back to " + std::move(screenName), [layerType](float /*secondsInStep*/) {
        const engine::Ref<LayerManager> layers = LayerManager::Instance();
        if (!layers || layers->IsShowing()) return false;
        if (PressUnstackedClose()) return false;
        if (layers->IsTopLayer(layerType)) return true;
        if (layers->HasPopupGroupOnTop()) PressTopGroupsClose();
        return false;
    });
}

AutoPlayPassStep ReturnToMenuStep() {
    return Advancing("return to the menu", [](float /*secondsInStep*/) {
        const engine::Ref<LayerManager> layers = LayerManager::Instance();
        if (!layers) return false;
        if (layers->IsShowing() || PressUnstackedClose()) return false;
        if (MenuIsSettled()) return true;
        if (layers->HasPopupGroupOnTop()) {
            PressTopGroupsClose();
        } else {
            engine::UiDriver().Press("HomeButton");
        }
        return false;
    });
}

void ReturnToMenuNow() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return;
    layers->CloseAllLayerGroups();
    if (!layers->IsTopLayer(LayerType::MainMenuLayer)) layers->ShowMainMenuLayer();
}

}  // namespace game
