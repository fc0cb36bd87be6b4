#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ui/layout_element.h"
#include "ui/widgets/state_handles/animation_state_base.h"

namespace game {

struct LayoutElementStateData {
    int Index = 0;
    float minWidth = 0;
    float minHeight = 0;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = 1;
    float flexibleHeight = 1;
    int layoutPriority = 0;
};

// States of a layout element's sizes and priority. Never animates.
class LayoutElementStateHandle final : public AnimationStateBase {
public:
    // The one of its own object when unset.
    engine::Ref<engine::LayoutElement> layoutElement;
    std::vector<LayoutElementStateData> stateDatas;

    void SetupState(int stateIndex) override;
    // Appends the element's current values as the next state.
    void SaveCurrentState();
    // The authoring reset: one record 0 with the current values (the neutral ones without an element).
    void Reset();
    void OnCloned(const engine::CloneMap& clones) override { layoutElement = clones.Remap(layoutElement); }

private:
    engine::LayoutElement* Element();
    static LayoutElementStateData Capture(const engine::LayoutElement& element, int index);
};

}  // namespace game
