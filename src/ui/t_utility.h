#pragma once

#include "engine/tasks/cancellation.h"

namespace game {

struct T_Utility {
    // Cancels and releases the source; none is ignored and a failure of either step is swallowed.
    static void TryCancel(engine::CancellationTokenSource* source) {
        if (source == nullptr) return;
        try {
            source->Cancel();
        } catch (...) {
        }
        try {
            source->Dispose();
        } catch (...) {
        }
    }
};

}  // namespace game
