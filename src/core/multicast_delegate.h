#pragma once

#include "engine/delegate.h"
#include "engine/signal.h"

namespace game {

// A plain event field: handlers are added, removed by identity or replaced, and called in the order they
// were added; an equal handler added twice is called twice and a removal takes off the most recent one.
// A raise calls the handlers present when it begins. Handlers bound to an engine object that has been
// destroyed are dropped instead of called; a failing handler is logged and the others still run.
template <class... Args>
class MulticastDelegate {
public:
    using Handler = engine::Delegate<Args...>;

    MulticastDelegate& operator+=(const Handler& handler) {
        if (!handler.IsEmpty()) (void)handlers_.Connect(handler);
        return *this;
    }

    // Removes the most recently added equal handler, if any.
    MulticastDelegate& operator-=(const Handler& handler) {
        handlers_.Disconnect(handler);
        return *this;
    }

    // Replaces every handler with this one (none when it is empty).
    MulticastDelegate& operator=(const Handler& handler) {
        Clear();
        return *this += handler;
    }

    void Clear() { handlers_.DisconnectAll(); }
    bool HasListeners() const { return !handlers_.Empty(); }
    explicit operator bool() const { return HasListeners(); }

    void Invoke(Args... values) { handlers_.Raise(values...); }
    void operator()(Args... values) { Invoke(values...); }

private:
    engine::Signal<Args...> handlers_{
        "Event handler",
        {engine::SignalRules::Order::Connected, engine::SignalRules::RemovalDuringRaise::AfterTheRaise,
         engine::SignalRules::Duplicates::EachCounted}};
};

}  // namespace game
