/*
 * Cancels token sources and wires lists of buttons, passing over null arguments and empty
 * references so that callers need not check them first.
 */
#include "ui/widgets/t_utility.h"

#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/ui/button.h"

namespace game {

void T_Utility::TryCancel(engine::CancellationTokenSource* source) {
    if (source == nullptr) return;
    // Each step has its own guard, so a failure thrown while cancelling does not keep the source
    // from being disposed. Dispose comes last because Cancel still needs the live source.
    engine::GuardedCall("T_Utility::TryCancel: cancelling", [source] { source->Cancel(); });
    engine::GuardedCall("T_Utility::TryCancel: releasing", [source] { source->Dispose(); });
}

void T_Utility::RegisterListener(const std::vector<engine::Ref<engine::Button>>& buttons,
                                 const engine::Action& action) {
    for (const engine::Ref<engine::Button>& button : buttons) {
        if (button) button->onClick().AddListener(action);
    }
}

void T_Utility::RemoveListener(const std::vector<engine::Ref<engine::Button>>& buttons,
                               const engine::Action& action) {
    for (const engine::Ref<engine::Button>& button : buttons) {
        if (button) button->onClick().RemoveListener(action);
    }
}

void T_Utility::SetActive(engine::Button* button, bool active) {
    if (button != nullptr) button->gameObject()->SetActive(active);
}

}  // namespace game
