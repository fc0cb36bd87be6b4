#pragma once

#include <functional>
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
    template <class T>
    void RegisterAnimationEvent(std::string name, void (T::*handler)()) {
        static_assert(std::is_base_of_v<AnimationEventReceiver, T>);
        handlers_.push_back({std::move(name), [handler](AnimationEventReceiver& self) {
                                 (static_cast<T&>(self).*handler)();
                             }});
    }

private:
    struct Handler {
        std::string name;
        std::function<void(AnimationEventReceiver&)> call;  // holds no pointer to the receiver
    };
    std::vector<Handler> handlers_;
};

}  // namespace engine::anim
