#pragma once

#include <functional>
#include <utility>

#include "engine/delegate.h"
#include "engine/signal.h"

namespace game {

// Listeners of one event. Adding or removing may be done from any thread while the event is raised; a
// failing listener is logged and the others still run.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    // Keep the connection for as long as the listener may be called.
    engine::Connection Add(Listener listener) {
        return listeners_.Connect(engine::Delegate<Args...>::Closure(std::move(listener)));
    }
    void Raise(Args... args) const { listeners_.Raise(args...); }

private:
    engine::Signal<Args...> listeners_{"Content event listener"};
};

}  // namespace game
