#pragma once

#include <cstdint>
#include <vector>

#include "core/slot_map.h"
#include "engine/delegate.h"
#include "engine/platform/log.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"

namespace game {

// One event raised by its owner: handlers keyed by their identity hash, called in slot order. The three forms
// are ActionSealed<> (no value), ActionSealed<T> and ActionSealed<T, U>. A raise never fails because of a
// handler, and handlers may register or unregister (on this registry too) while it runs.
template <class... Args>
class ActionSealed {
public:
    using Handler = engine::Delegate<Args...>;
    using Map = SlotMap<int32_t, Handler>;

    // Adds the handler unless its key is present (the entry already there stays, even a different handler).
    void Register(const Handler& action) {
        if (RejectEmpty(action, "Register")) return;
        actions_.Insert(action.HashCode(), action);
    }

    // Removes whichever entry holds the handler's key.
    void UnRegister(const Handler& action) {
        if (RejectEmpty(action, "UnRegister")) return;
        actions_.Erase(action.HashCode());
    }

    // Calls the handlers registered now; failures are dropped.
    void Invoke(Args... values) const {
        if (actions_.Empty()) return;
        std::vector<Handler> snapshot;
        snapshot.reserve(actions_.Size());
        for (const auto& entry : actions_) snapshot.push_back(entry.second);
        for (const Handler& handler : snapshot) {
            if (handler.IsEmpty()) continue;
            try {
                handler(values...);
            } catch (...) {
            }
        }
    }

    // Invoke at the next frame's update step, over the handlers registered then.
    engine::Task<> InvokeAsync(Args... values) {
        co_await engine::NextFrame();
        Invoke(values...);
    }

    const Map& Actions() const { return actions_; }

private:
    static bool RejectEmpty(const Handler& action, const char* operation) {
        if (!action.IsEmpty()) return false;
        engine::Log::Error("ActionSealed::{}: an empty handler was passed; ignored", operation);
        return true;
    }

    Map actions_;
};

}  // namespace game
