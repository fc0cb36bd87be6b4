#pragma once

#include <string>
#include <typeinfo>

#include "engine/object.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"

namespace game {

// Base of the long-lived managers: the first object of T to wake becomes the instance; a later one
// destroys its own game object. Overrides of Awake call this first and may go on running in a duplicate.
template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    // The registered instance; reads as missing once its object is destroyed. Never searches or creates.
    // By reference, so a test of it in a loop costs no reference count.
    static const engine::Ref<T>& Instance() { return instance_; }

    void Awake() override {
        (void)&resetAtBoot_;
        T* self = static_cast<T*>(this);
        if (instance_ && instance_.Raw() != self) {
            engine::Destroy(gameObject());
            return;
        }
        instance_ = self;
    }

protected:
    MonoSingleton() = default;
    MonoSingleton(const MonoSingleton& other) : engine::Behaviour(other) {}

    // True when this object is the registered instance.
    bool IsInstance() const { return instance_.Raw() == static_cast<const T*>(this); }

private:
    static inline engine::Ref<T> instance_;
    // A slot of an earlier host never stands for this one's manager.
    static inline const engine::StaticResetRegistration resetAtBoot_{
        std::string("MonoSingleton<") + typeid(T).name() + ">", [] { instance_ = {}; }};
};

}  // namespace game
