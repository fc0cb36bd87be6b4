#pragma once

#include <algorithm>
#include <vector>

#include "engine/delegate.h"

namespace game {

// A plain event field: handlers are added, removed by identity or replaced, and called in the order they
// were added. Handlers bound to an engine object that has been destroyed are dropped instead of called.
// A handler's failure reaches the raiser and stops the raise.
template <class... Args>
class MulticastDelegate {
public:
    using Handler = engine::Delegate<Args...>;

    MulticastDelegate& operator+=(const Handler& handler) {
        if (!handler.IsEmpty()) handlers_.push_back(handler);
        return *this;
    }

    // Removes the most recently added equal handler, if any.
    MulticastDelegate& operator-=(const Handler& handler) {
        auto found = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (found != handlers_.rend()) handlers_.erase(std::next(found).base());
        return *this;
    }

    // Replaces every handler with this one (none when it is empty).
    MulticastDelegate& operator=(const Handler& handler) {
        handlers_.clear();
        return *this += handler;
    }

    void Clear() { handlers_.clear(); }
    bool HasListeners() const { return !handlers_.empty(); }
    explicit operator bool() const { return HasListeners(); }

    // Calls the handlers present when the raise begins.
    void Invoke(Args... values) {
        std::erase_if(handlers_, [](const Handler& handler) { return handler.IsTargetDestroyed(); });
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& handler : snapshot) {
            if (!handler.IsTargetDestroyed()) handler(values...);
        }
    }

    void operator()(Args... values) { Invoke(values...); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace game
