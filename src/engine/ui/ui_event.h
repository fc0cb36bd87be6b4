#pragma once

#include <utility>

#include "engine/delegate.h"
#include "engine/signal.h"

namespace engine {

// A list of listeners a widget raises (a button's click, a slider's change). A listener equal to one
// already added (same target and method) is not added twice. Invoke calls the listeners present when it
// begins, in order, skips listeners whose target was destroyed, and logs a failing listener and goes on.
template <class... Args>
class UIEvent {
public:
    using Listener = Delegate<Args...>;

    void AddListener(Listener listener) {
        if (!listener.IsEmpty()) (void)listeners_.Connect(listener);
    }
    void RemoveListener(const Listener& listener) { listeners_.Disconnect(listener); }
    void RemoveAllListeners() { listeners_.DisconnectAll(); }
    bool Contains(const Listener& listener) const { return listeners_.Contains(listener); }
    int listenerCount() const { return static_cast<int>(listeners_.Size()); }

    void Invoke(Args... args) const { listeners_.Raise(args...); }

private:
    Signal<Args...> listeners_{
        "UI event listener", {SignalRules::Order::Connected, SignalRules::RemovalDuringRaise::AfterTheRaise}};
};

}  // namespace engine
