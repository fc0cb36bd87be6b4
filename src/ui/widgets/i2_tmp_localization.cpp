/*
 * Keeps a label's text in step with the language: while enabled it listens for language changes
 * and looks its term up again on each one. The refresh on enable catches a change made while it
 * was disabled.
 */
#include "ui/widgets/i2_tmp_localization.h"

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/scene/game_object.h"

namespace game {

void I2_TMP_Localization::OnValidate() {
    if (!targetText) targetText = gameObject()->GetComponent<engine::Text>();
}

void I2_TMP_Localization::OnEnable() {
    GameEventBus::OnLanguageChanged.Register(LanguageHandler());
    Refresh();
}

void I2_TMP_Localization::OnDisable() {
    GameEventBus::OnLanguageChanged.UnRegister(LanguageHandler());
}

void I2_TMP_Localization::OnDestroy() {
    OnDisable();
}

// Used for both registering and unregistering, so the two name the same method and object.
ActionSealed<std::string>::Handler I2_TMP_Localization::LanguageHandler() {
    return ActionSealed<std::string>::Handler::Bind<&I2_TMP_Localization::OnLanguageChanged>(this);
}

void I2_TMP_Localization::OnLanguageChanged(std::string /*language*/) {
    Refresh();
}

void I2_TMP_Localization::Refresh() {
    if (engine::Text* label = targetText.Get()) label->SetText(TextUtility::GetI2(i2Text));
}

}  // namespace game
