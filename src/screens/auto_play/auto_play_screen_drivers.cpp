/*
 * Plays the end-of-run screens by finding a fitting button and invoking its click event, or by
 * calling the screen's own close or claim method. InvokeWhenShown is the common gate that turns
 * down missing and inactive buttons, and the account popup code uses it as well. The drivers keep
 * no state and no timers, so a repeated call acts again and the caller has to space the calls.
 */
#include "screens/auto_play/auto_play_screen_drivers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "screens/common/ui_popup_reward_layer.h"
#include "screens/end_game/ui_end_game_layer.h"
#include "screens/end_game/victory_panel.h"
#include "screens/equipment/ui_popup_open_chess_equipment.h"
#include "screens/run/ui_game_play_layer.h"

namespace game {
namespace {

std::string LowerCased(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool ShownInScene(const engine::Button* button) {
    return button != nullptr && button->gameObject()->activeInHierarchy();
}

// Depth first, in child order: the "Endgame" node of a HUD without an assigned panel.
const engine::GameObject* FindChildNamed(const engine::GameObject& parent, std::string_view name) {
    for (int i = 0; i < parent.transform()->childCount(); ++i) {
        const engine::GameObject* child = parent.transform()->GetChild(i)->gameObject();
        if (child->name() == name) return child;
        if (const engine::GameObject* found = FindChildNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

bool InvokeWhenShown(engine::Button* button) {
    if (!ShownInScene(button)) return false;
    button->onClick().Invoke();
    return true;
}

bool UIGamePlayLayerAutoPlayExtensions::GetIsEndGameShowing(const UIGamePlayLayer* screen) {
    if (screen == nullptr) return false;
    // An assigned panel decides alone: if it is inactive the answer is false and no child is
    // searched by name.
    if (const engine::GameObject* panel = screen->endGameNode.Get()) return panel->activeInHierarchy();
    const engine::GameObject* named = FindChildNamed(*screen->gameObject(), "Endgame");
    return named != nullptr && named->activeInHierarchy();
}

void UIGamePlayLayerAutoPlayExtensions::SafeTriggerEndGameContinue(UIGamePlayLayer* screen) {
    if (screen == nullptr) return;
    engine::Button* button = screen->continueButton.Get();
    if (button == nullptr) {
        for (engine::Button* child : screen->gameObject()->GetComponentsInChildren<engine::Button>()) {
            // A substring match, so a button named "BtnContinue" fits as "btncontinue".
            if (LowerCased(child->gameObject()->name()).find("continue") == std::string::npos) continue;
            button = child;
            break;
        }
    }
    InvokeWhenShown(button);
    // Asked for even when no continue button was found or pressed, so the claim does not depend on
    // the button.
    screen->OnNormalEndGameClaimButtonClick();
}

void UIPopupOpenChessEquipmentAutoPlayExtensions::SafeTriggerChessEquipmentPopup(
    UIPopupOpenChessEquipment* popup) {
    if (popup == nullptr) return;
    // The || stops at the first press taken, so one call presses at most one button; the loop
    // below runs only when neither control is showing.
    if (InvokeWhenShown(popup->skipButton.Get()) || InvokeWhenShown(popup->tapToContinueButton.Get())) return;
    for (engine::Button* child : popup->gameObject()->GetComponentsInChildren<engine::Button>())
        if (InvokeWhenShown(child)) return;
}

void UIPopupRewardLayerAutoPlayExtensions::SafeCloseRewardPopup(UIPopupRewardLayer* popup) {
    if (popup != nullptr) popup->CloseLayer();
}

void UIEndGameLayerAutoPlayExtensions::SafeTriggerUIEndGameLayer(UIEndGameLayer* screen) {
    if (screen == nullptr) return;
    static constexpr std::array<std::string_view, 5> kPlainControls = {"continue", "claim", "free", "replay",
                                                                       "menu"};
    const VictoryPanel* victory = screen->victoryPanel.Get();
    for (engine::Button* child : screen->gameObject()->GetComponentsInChildren<engine::Button>()) {
        if (!ShownInScene(child)) continue;
        // The free bonus and the video claim pay more than the plain claim: the bot never takes them.
        if (victory != nullptr && (child == victory->freeButton.Get() || child == victory->claimButton.Get()))
            continue;
        const std::string name = LowerCased(child->gameObject()->name());
        // The words have no ranking: the first fitting child wins, so a "Menu" button listed ahead
        // of a "Claim" button is the one pressed. They must stay in lower case, as the name has
        // been lowered.
        if (std::ranges::none_of(kPlainControls, [&name](std::string_view word) {
                return name.find(word) != std::string::npos;
            }))
            continue;
        child->onClick().Invoke();
        return;
    }
}

}  // namespace game
