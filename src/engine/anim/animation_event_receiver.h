#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::anim {

// Mixed into a component that answers animation events by name. An animator delivers each event of its
// clips to every component of its own object that registered the name, in component order; a handler
// that throws is logged and the others still run. Handlers are member functions called on the receiver
// itself, so a copy of the component (a clone) answers through the copy, and a virtual member keeps its
// override.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    // Calls the handlers registered for name, in registration order; false when there is none.
    bool ReceiveAnimationEvent(std::string_view name);
    bool HandlesAnimationEvent(std::string_view name) const;

protected:
    struct Registrations;
    // Registrations are shared by a receiver's copies and by the receivers that took them from another;
    // a receiver that registers more first takes a copy of its own.
    using SharedRegistrations = std::shared_ptr<const Registrations>;

    template <class T>
    void RegisterAnimationEvent(std::string name, void (T::*handler)()) {
        static_assert(std::is_base_of_v<AnimationEventReceiver, T>);
        AddHandler(std::move(name),
                   [handler](AnimationEventReceiver& self) { (static_cast<T&>(self).*handler)(); });
    }

    // For a class whose every instance registers the same events: the first one's registrations, kept by
    // the class, then taken by the others in place of registering them again.
    SharedRegistrations ShareAnimationEvents() const { return registrations_; }
    void TakeAnimationEvents(SharedRegistrations registrations);

private:
    using Call = std::function<void(AnimationEventReceiver&)>;  // holds no pointer to the receiver

    void AddHandler(std::string name, Call call);

    std::shared_ptr<Registrations> registrations_;
};

struct AnimationEventReceiver::Registrations {
    struct Handler {
        std::string name;
        Call call;
    };
    std::vector<Handler> handlers;
    // By index beside handlers: an event reads these few lines, and only the handlers they match.
    std::vector<std::size_t> nameHashes;
};

}  // namespace engine::anim
