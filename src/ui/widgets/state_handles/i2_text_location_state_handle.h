#pragma once

#include <string>
#include <vector>

#include "core/action_sealed.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "ui/widgets/state_handles/animation_state_base.h"

namespace game {

struct I2TextLocationData {
    int Index = 0;
    bool Enable = true;
    // The localisation term; empty keeps the label's text.
    std::string KeyI2;
};

// States of a localised label: shown with one term's text, or hidden. It remembers the state it last
// applied (0 at first) and applies it again on every language change, from creation to destruction.
class I2TextLocationStateHandle final : public AnimationStateBase {
public:
    engine::Ref<engine::Text> label;
    std::vector<I2TextLocationData> i2TextLocationDataList;

    void SetupState(int stateIndex) override;
    void PlayStateSmooth() override { SetupState(defaultIndex); }
    int lastStateIndex() const { return lastStateIndex_; }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override { label = clones.Remap(label); }

private:
    ActionSealed<std::string>::Handler LanguageHandler();
    void OnLanguageChanged(std::string language);

    int lastStateIndex_ = 0;
};

}  // namespace game
