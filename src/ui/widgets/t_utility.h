#pragma once

#include <string>
#include <vector>

#include "engine/delegate.h"
#include "engine/object.h"
#include "engine/tasks/cancellation.h"
#include "engine/text/culture.h"

namespace engine {
class Button;
}

namespace game {

// Fall-backs, safe cancellation and button helpers shared by the screens.
class T_Utility {
public:
    T_Utility() = delete;

    // The fixed English culture ("en-US") other code formats stored keys with.
    static const engine::Culture& EN_Culture() { return engine::Culture::EnUS(); }

    // value when it is at least 1, else target.
    static int ZeroReplace(int value, int target) { return value >= 1 ? value : target; }
    // replace when str is empty, else str.
    static std::string NullReplace(const std::string& str, const std::string& replace) {
        return str.empty() ? replace : str;
    }
    // Cancels and releases the source; none is ignored and a failure of either step is logged and passed.
    static void TryCancel(engine::CancellationTokenSource* source);
    // Every button of the list (missing ones skipped) invokes action when clicked; the action is the
    // listener, so RemoveListener with an equal action takes it off again.
    static void RegisterListener(const std::vector<engine::Ref<engine::Button>>& buttons,
                                 const engine::Action& action);
    static void RemoveListener(const std::vector<engine::Ref<engine::Button>>& buttons,
                               const engine::Action& action);
    // Activates or deactivates the button's object; a missing button is ignored.
    static void SetActive(engine::Button* button, bool active);
};

}  // namespace game
