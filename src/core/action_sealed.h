#pragma once

#include <vector>

#include "core/slot_map.h"
#include "engine/delegate.h"
#include "engine/platform/log.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"

namespace game {

// One event raised by its owner: handlers keyed by their full identity, called in slot order. Handlers whose
// target engine object was destroyed are dropped instead of called. The three forms
// are ActionSealed<> (no value), ActionSealed<T> and ActionSealed<T, U>. A raise never fails because of a
// handler, and handlers may register or unregister (on this registry too) while it runs.
template <class... Args>
class ActionSealed {
public:
    using Handler = engine::Delegate<Args...>;
    using Map = SlotMap<typename Handler::Identity, Handler, typename Handler::IdentityHash>;

    // Adds the handler unless its key is present (the entry already there stays, even a different handler).
    void Register(const Handler& action) {
        if (RejectEmpty(action, "Register")) return;
        actions_.Insert(action.Id(), action);
    }

    // Removes whichever entry holds the handler's key.
    void UnRegister(const Handler& action) {
        if (RejectEmpty(action, "UnRegister")) return;
        actions_.Erase(action.Id());
    }

    // Calls the handlers registered now; failures are dropped. A handler whose target dies during the raise
    // (at the hands of an earlier one) is skipped too.
    void Invoke(Args... values) {
        if (actions_.Empty()) return;
        std::vector<Handler> snapshot;
        snapshot.reserve(actions_.Size());
        std::vector<typename Handler::Identity> dead;
        for (const auto& [identity, handler] : actions_) {
            if (handler.IsTargetDestroyed()) {
                dead.push_back(identity);
            } else {
                snapshot.push_back(handler);
            }
        }
        for (const auto& identity : dead) actions_.Erase(identity);
        for (const Handler& handler : snapshot) {
            if (handler.IsEmpty() || handler.IsTargetDestroyed()) continue;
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
