#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"
#include "ui/widgets/animations/toggle_effector.h"

namespace game {

// One language of the language screen: its name and a switch that is on for the current language.
// Turning the switch on raises OnLanguageSelected with the name; nothing changes before the apply.
class UILanguageItem final : public engine::Behaviour {
public:
    // The language's name as the localisation knows it.
    std::string languageDescription;
    engine::ObjectLink<ToggleEffector> m_switchAnimator;
    engine::ObjectLink<engine::Text> textDisplay;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("languageDescription", self.languageDescription);
        v.Member("m_switchAnimator", self.m_switchAnimator);
        v.Member("textDisplay", self.textDisplay);
    }

    void SetLanguage(std::string language);
    // The switch on, silently, exactly for the current language.
    void SetData();
    void OnSwitchChanged(bool isOn);

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
