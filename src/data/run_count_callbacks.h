#pragma once

#include "engine/delegate.h"
#include "engine/signal.h"

namespace game {

// A callback list that callers on several threads may add to and remove from without losing one another;
// a raise calls the list current when it begins. An equal callback is held once.
class RunCountCallbacks {
public:
    using Callback = engine::Delegate<int, int, int>;

    void Add(const Callback& callback) { (void)callbacks_.Connect(callback); }
    void Remove(const Callback& callback) { callbacks_.Disconnect(callback); }
    void Clear() { callbacks_.DisconnectAll(); }
    void Invoke(int total, int session, int stageId) const { callbacks_.Raise(total, session, stageId); }

private:
    engine::Signal<int, int, int> callbacks_{"Run count callback"};
};

}  // namespace game
