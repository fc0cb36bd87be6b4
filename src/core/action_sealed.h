#pragma once

#include "engine/delegate.h"
#include "engine/signal.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"

namespace game {

// One event raised by its owner: handlers keyed by their full identity; a new handler takes the place the
// most recent removal freed. Handlers whose target engine object was destroyed are dropped instead of
// called. The three forms are ActionSealed<> (no value), ActionSealed<T> and ActionSealed<T, U>. A raise
// never fails because of a handler (a failure is logged). Handlers may register or unregister (on this
// registry too) while it runs: one registered then waits for the next raise, one unregistered then is not
// called by the rest of it (its target may be gone, a plain listener deleted by an earlier handler among
// them). Registering costs amortised O(1), whatever the count.
template <class... Args>
class ActionSealed {
public:
    using Handler = engine::Delegate<Args...>;
    using Registry = engine::Signal<Args...>;

    // Adds the handler unless its key is present (the entry already there stays, even a different handler).
    void Register(const Handler& action) { (void)actions_.Connect(action); }

    // Removes whichever entry holds the handler's key.
    void UnRegister(const Handler& action) {
        if (action.IsEmpty()) {
            engine::Log::Error("ActionSealed::UnRegister: an empty handler was passed; ignored");
            return;
        }
        actions_.Disconnect(action);
    }

    // Calls the handlers registered now. A handler whose target dies during the raise (at the hands of an
    // earlier one) is skipped too.
    void Invoke(Args... values) { actions_.Raise(values...); }

    // Invoke at the next frame's update step, over the handlers registered then.
    engine::Task<> InvokeAsync(Args... values) {
        co_await engine::NextFrame();
        Invoke(values...);
    }

    const Registry& Actions() const { return actions_; }
    // Drops every handler (class-wide registries at boot).
    void Clear() { actions_.DisconnectAll(); }

private:
    Registry actions_{"ActionSealed handler",
                      {engine::SignalRules::Order::FreedPlaceFirst,
                       engine::SignalRules::RemovalDuringRaise::TakesEffectAtOnce}};
};

}  // namespace game
