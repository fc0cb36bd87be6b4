/*
 * Holds the list that toggles enter and leave, and reports which living members are on. Others are
 * switched off through their own SetIsOn, so their listeners run inside the loop here.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle->isOn()) on.push_back(toggle.Get());
    }
    return on;
}

void ToggleGroup::SwitchOthersOff(const Toggle* keep) {
    // A copy: a listener may move toggles between groups.
    const std::vector<Ref<Toggle>> members = toggles_;
    // Membership is checked at each step, not once up front: a toggle that an earlier listener
    // moved to another group keeps its state.
    for (const Ref<Toggle>& toggle : members) {
        if (toggle && toggle.Get() != keep && toggle->group() == this) toggle->SetIsOn(false);
    }
}

void ToggleGroup::Register(Toggle* toggle) {
    if (toggle == nullptr || std::find(toggles_.begin(), toggles_.end(), toggle) != toggles_.end()) return;
    // Joining also sweeps out references that are no longer alive.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t.Alive(); });
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(const Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return t == toggle || !t.Alive(); });
}

}  // namespace engine
