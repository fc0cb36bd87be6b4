#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"

namespace game {

// Base of the buttons with one click action: OnButtonClicked runs on every click of `button`.
class ButtonBase : public engine::Behaviour {
public:
    // The button it listens to; the one on its own object after Reset.
    engine::Ref<engine::Button> button;

    // The scene builder's reset hook.
    virtual void Reset();
    // Adds OnButtonClicked to the button's click listeners.
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override { button = clones.Remap(button); }

    virtual void OnButtonClicked() = 0;

protected:
    ButtonBase() = default;
    ButtonBase(const ButtonBase& other) : engine::Behaviour(other), button(other.button) {}

private:
    void HandleClick() { OnButtonClicked(); }
};

}  // namespace game
