#include "engine/anim/animation_event_receiver.h"

#include <algorithm>

#include "engine/scene/guarded_call.h"

namespace engine::anim {

bool AnimationEventReceiver::ReceiveAnimationEvent(std::string_view name) {
    bool handled = false;
    // By index: a handler may register more.
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        if (handlers_[i].name != name) continue;
        handled = true;
        const auto call = handlers_[i].call;
        GuardedCall(name, [&] { call(*this); });
    }
    return handled;
}

bool AnimationEventReceiver::HandlesAnimationEvent(std::string_view name) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [name](const Handler& h) { return h.name == name; });
}

}  // namespace engine::anim
