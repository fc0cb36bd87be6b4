#pragma once

#include <string>

#include "core/fortune_type.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The main menu's entry to one Fortune wheel: shown only while that wheel runs, with its name and menu
// icon; opens the wheel's banner the first time in a session and its main screen after. Main thread only.
class MMFortuneButton final : public engine::Behaviour {
public:
    FortuneType fortuneType = FortuneType::Equipment;
    engine::ObjectLink<engine::Button> button;
    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Image> iconImage;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("fortuneType", self.fortuneType);
        v.Member("button", self.button);
        v.Member("titleText", self.titleText);
        v.Member("iconImage", self.iconImage);
    }

    // The wheel shown; None while hidden.
    FortuneType Shown() const { return shown_; }
    // Shows the button exactly while its wheel runs, then draws the wheel's name and icon.
    void Refresh();
    // The banner when the session has not opened it yet, else the main screen; nothing while hidden.
    void Open();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override {
        button.Remap(clones);
        titleText.Remap(clones);
        iconImage.Remap(clones);
    }

private:
    void OnFortuneChanged(FortuneType type);
    void OnLanguageChanged(std::string language);

    FortuneType shown_ = FortuneType::None;
};

}  // namespace game
