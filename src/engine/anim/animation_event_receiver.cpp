/*
 * Stores handlers by event name and calls the matching ones on the receiver. Copies can share one
 * set of registrations, so AddHandler clones a shared set before changing it, and the two lists in
 * a set grow together so that one index serves both.
 */
#include "engine/anim/animation_event_receiver.h"

#include "engine/scene/guarded_call.h"

namespace engine::anim {

namespace {

std::size_t HashOf(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

}  // namespace

void AnimationEventReceiver::AddHandler(std::string name, Call call) {
    if (!registrations_) {
        registrations_ = std::make_shared<Registrations>();
    } else if (registrations_.use_count() > 1) {
        // Adding in place would give the new handler to the other holders of the set as well.
        registrations_ = std::make_shared<Registrations>(*registrations_);
    }
    registrations_->nameHashes.push_back(HashOf(name));
    registrations_->handlers.push_back({std::move(name), std::move(call)});
}

void AnimationEventReceiver::TakeAnimationEvents(SharedRegistrations registrations) {
    // Shared from here on: the next registration copies them before it adds.
    registrations_ = std::const_pointer_cast<Registrations>(std::move(registrations));
}

bool AnimationEventReceiver::ReceiveAnimationEvent(std::string_view name) {
    bool handled = false;
    const std::size_t hash = HashOf(name);
    // By index, reading the registrations again each time: a handler may register more.
    for (std::size_t i = 0; registrations_ && i < registrations_->handlers.size(); ++i) {
        const Registrations& registered = *registrations_;
        // The hash rejects most names cheaply; the name is still compared because different names
        // can share a hash.
        if (registered.nameHashes[i] != hash || registered.handlers[i].name != name) continue;
        handled = true;
        // Copied out because a handler that registers more may reallocate the list or replace the
        // set while it runs.
        const Call call = registered.handlers[i].call;
        GuardedCall(name, [&] { call(*this); });
    }
    return handled;
}

bool AnimationEventReceiver::HandlesAnimationEvent(std::string_view name) const {
    if (!registrations_) return false;
    const std::size_t hash = HashOf(name);
    const Registrations& registered = *registrations_;
    for (std::size_t i = 0; i < registered.handlers.size(); ++i) {
        if (registered.nameHashes[i] == hash && registered.handlers[i].name == name) return true;
    }
    return false;
}

}  // namespace engine::anim
