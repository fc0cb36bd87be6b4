#pragma once

#include <algorithm>
#include <vector>

#include "engine/delegate.h"
#include "engine/scene/guarded_call.h"

namespace engine {

// A list of listeners a widget raises (a button's click, a slider's change). A listener equal to one
// already added (same target and method) is not added twice. Invoke calls a snapshot of the list in
// order, skips listeners whose target was destroyed, and logs a failing listener and goes on.
template <class... Args>
class UIEvent {
public:
    using Listener = Delegate<Args...>;

    void AddListener(Listener listener) {
        if (listener.IsEmpty() || Contains(listener)) return;
        listeners_.push_back(std::move(listener));
    }
    void RemoveListener(const Listener& listener) { std::erase(listeners_, listener); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool Contains(const Listener& listener) const {
        return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
    }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) {
            if (listener.IsTargetDestroyed()) continue;
            GuardedCall("UI event listener", [&] { listener(args...); });
        }
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
