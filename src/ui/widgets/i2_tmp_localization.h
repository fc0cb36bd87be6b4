#pragma once

#include <string>

#include "core/action_sealed.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace game {

// A label that shows one localised term and follows language changes while enabled.
class I2_TMP_Localization : public engine::Behaviour {
public:
    // The label; the one on this object when unset at validation.
    engine::Ref<engine::Text> targetText;
    // The term to show.
    std::string i2Text;

    // The scene builder's validation hook.
    void OnValidate();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override { targetText = clones.Remap(targetText); }

private:
    ActionSealed<std::string>::Handler LanguageHandler();
    void OnLanguageChanged(std::string language);
    void Refresh();
};

}  // namespace game
