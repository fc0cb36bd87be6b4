#pragma once

#include "engine/scene/guarded_call.h"
#include "engine/tasks/cancellation.h"

namespace game {

struct T_Utility {
    // Cancels and releases the source; none is ignored and a failure of either step is logged and passed.
    static void TryCancel(engine::CancellationTokenSource* source) {
        if (source == nullptr) return;
        engine::GuardedCall("T_Utility::TryCancel: cancelling", [source] { source->Cancel(); });
        engine::GuardedCall("T_Utility::TryCancel: releasing", [source] { source->Dispose(); });
    }
};

}  // namespace game
