#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "engine/platform/math.h"

namespace engine {

class GameObject;
class UiDrawState;

// What a press by UiDriver did. Converts to true when it reached its control; message says why not.
struct UiPress {
    bool reached = false;
    // The object whose graphic took the press, empty when nothing did.
    std::string takenBy;
    std::string message;

    explicit operator bool() const { return reached; }
    friend std::ostream& operator<<(std::ostream& out, const UiPress& press) { return out << press.message; }
};

// Presses UI the way a finger does, for tests: a press and a release at one screen point, sent at once
// through the current host's event system, so only what is drawn on top there gets them.
//   ASSERT_TRUE(press) << press;  with  const UiPress press = UiDriver().Press("PlayButton");
class UiDriver {
public:
    // Presses the active object of that name at the centre of its drawn rectangle (of several that share
    // the name, the first drawn that a press at its centre reaches). Nothing is pressed, and the answer says
    // why, when no such object is drawn, when another control would take the press (naming it), or when the
    // object's control (a button, a toggle) is not interactable.
    UiPress Press(std::string_view objectName) const;
    // As above, for that object itself (when its name is not unique).
    UiPress Press(GameObject& target) const;
    // Presses whatever is on top at the point; reached when a graphic took it.
    UiPress PressAt(Vector2 screenPoint) const;

private:
    UiPress PressDrawn(const UiDrawState& state, GameObject& target) const;
};

}  // namespace engine
