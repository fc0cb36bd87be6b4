/*
 * Shows or hides a label by numbered state and fills in the text of the state's term. A language
 * change applies the last state again, which looks its term up anew.
 */
#include "ui/widgets/state_handles/i2_text_location_state_handle.h"

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"

namespace game {

void I2TextLocationStateHandle::SetupState(int stateIndex) {
    const std::optional<size_t> position = FindStatePosition(i2TextLocationDataList, stateIndex);
    if (!position) return;
    // Stored before the label check, so a state chosen without a label is still the one a language
    // change applies.
    lastStateIndex_ = stateIndex;
    const I2TextLocationData& state = i2TextLocationDataList[*position];
    engine::Text* target = label.Get();
    if (!target) return;
    target->SetEnabled(state.Enable);
    if (state.Enable && !state.KeyI2.empty()) target->SetText(TextUtility::GetI2(state.KeyI2));
}

void I2TextLocationStateHandle::Awake() {
    GameEventBus::OnLanguageChanged.Register(LanguageHandler());
}

void I2TextLocationStateHandle::OnDestroy() {
    GameEventBus::OnLanguageChanged.UnRegister(LanguageHandler());
}

// Registering and unregistering both build their handler here, which keeps them bound to the same
// method and object.
ActionSealed<std::string>::Handler I2TextLocationStateHandle::LanguageHandler() {
    return ActionSealed<std::string>::Handler::Bind<&I2TextLocationStateHandle::OnLanguageChanged>(this);
}

void I2TextLocationStateHandle::OnLanguageChanged(std::string /*language*/) {
    SetupState(lastStateIndex_);
}

}  // namespace game
