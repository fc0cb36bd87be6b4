#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/layer_type.h"
#include "screens/auto_play/passes/auto_play_pass.h"

namespace engine {
class GameObject;
}

namespace game {

// The steps the passes are made of. Each presses or waits as a player would; none calls a service.

// Presses the active object of that name in the shown layers (the top group's first) once it takes the
// press, scrolling its list to bring it into view as a finger would; waits while it is missing or covered,
// sending away a notice or popup drawn over it without a group of its own by that one's own control.
AutoPlayPassStep PressStep(std::string objectName);
// As PressStep, for the object of that name in that layer (where the name is not unique on screen).
AutoPlayPassStep PressInLayerStep(LayerType layerType, std::string objectName);
// Presses the object `find` answers once it takes the press; waits while it answers nullptr.
AutoPlayPassStep PressObjectStep(std::string name, std::function<engine::GameObject*()> find);
// The steps `decide` answers when the pass reaches this one (see AutoPlayPassStep).
AutoPlayPassStep DecideStep(std::string name, std::function<std::vector<AutoPlayPassStep>()> decide);
// Waits until the layer queue is idle with that layer's group on top; screenName names the step.
AutoPlayPassStep WaitOnTopStep(LayerType layerType, std::string screenName);
// Waits that much game time (an animation, a pop-in).
AutoPlayPassStep SettleStep(float seconds);
// Waits until `reached` holds; name names the step.
AutoPlayPassStep WaitUntilStep(std::string name, std::function<bool()> reached);
// Dismisses what a claim opened over that screen (a reward or chest popup: its claim, skip, tap or close
// control) until the screen is on top again.
AutoPlayPassStep BackToStep(LayerType layerType, std::string screenName);
// Closes back to the main menu: a popup's or notice's own controls as above, else the navigation bar's home
// tab.
AutoPlayPassStep ReturnToMenuStep();

// The active object of that name in that layer's live instance, or nullptr.
engine::GameObject* FindInLayer(LayerType layerType, std::string_view name);
// A badge below the control is lit.
bool BadgeIsLit(const engine::GameObject* control);
// The main menu's root group is on top, nothing over it, and the layer queue is idle.
bool MenuIsSettled();
// The back press of an abandoned pass: closes the popup groups and shows the menu's root again.
void ReturnToMenuNow();

}  // namespace game
