#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (Toggle::SetGroup joins it).
class ToggleGroup final : public Behaviour {
public:
    // true: a click may switch off the one toggle that is on, leaving none on.
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    bool AnyTogglesOn() const;
    // The living members that are on, in joining order.
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every member off but keep (with their notifications); none when keep is nullptr.
    void SwitchOthersOff(const Toggle* keep);

    // Membership is kept by Toggle::SetGroup.
    void Register(Toggle* toggle);
    void Unregister(const Toggle* toggle);

    // A copy starts without members; its toggles join it as they are cloned.
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
