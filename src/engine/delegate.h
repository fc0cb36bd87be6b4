#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/object.h"

namespace engine {

// A callable that carries its identity (target object plus method), like a bound method reference.
// Two delegates for the same method on the same live target compare equal, so a fresh one can
// unregister an earlier one. A delegate whose target is an engine object knows when it died.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    // A member function bound to an object.
    template <auto Method, class C>
    static Delegate Bind(C* target) {
        Delegate d;
        d.target_ = target;
        d.method_ = MethodKey<Method>();
        d.call_ = [target](Args... args) { (target->*Method)(std::forward<Args>(args)...); };
        if constexpr (std::is_base_of_v<Object, C>) {
            if (target != nullptr) d.life_ = target->Life();
        }
        return d;
    }

    // A free or static function (no target; never dead).
    template <auto Function>
    static Delegate Static() {
        Delegate d;
        d.method_ = MethodKey<Function>();
        d.call_ = [](Args... args) { Function(std::forward<Args>(args)...); };
        return d;
    }

    // A closure: each call makes a new identity, so only a copy of this delegate unregisters it.
    template <class F>
    static Delegate Closure(F&& function) {
        auto holder = std::make_shared<std::function<void(Args...)>>(std::forward<F>(function));
        Delegate d;
        d.target_ = holder.get();
        d.method_ = ClosureKey();
        d.closure_ = holder;
        d.call_ = [raw = holder.get()](Args... args) { (*raw)(std::forward<Args>(args)...); };
        return d;
    }

    // A closure whose liveness follows an engine object (pruned once the owner is destroyed).
    template <class F>
    static Delegate Closure(const Object* owner, F&& function) {
        Delegate d = Closure(std::forward<F>(function));
        if (owner != nullptr) d.life_ = owner->Life();
        return d;
    }

    bool IsEmpty() const { return !call_; }
    explicit operator bool() const { return !IsEmpty(); }

    // The target is an engine object that has been destroyed.
    bool IsTargetDestroyed() const { return life_ && life_->destroyed; }
    const void* Target() const { return target_; }

    // What tells handlers apart: method, target address and, for an engine object, its life token, so a
    // dead target and a live one later made at the same address are different identities.
    struct Identity {
        const void* method = nullptr;
        const void* target = nullptr;
        const LifeToken* life = nullptr;

        friend bool operator==(const Identity&, const Identity&) = default;
    };
    struct IdentityHash {
        size_t operator()(const Identity& identity) const {
            const std::hash<const void*> hash;
            size_t seed = hash(identity.method);
            for (const void* part : {identity.target, static_cast<const void*>(identity.life)}) {
                seed ^= hash(part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
            }
            return seed;
        }
    };
    Identity Id() const { return {method_, target_, life_.get()}; }

    void operator()(Args... args) const {
        if (call_) call_(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) { return a.Id() == b.Id(); }

private:
    // One distinct address per method or function.
    template <auto M>
    static const void* MethodKey() {
        static const char key = 0;
        return &key;
    }

    static const void* ClosureKey() {
        static const char key = 0;
        return &key;
    }

    const void* target_ = nullptr;
    const void* method_ = nullptr;
    std::shared_ptr<LifeToken> life_;
    std::shared_ptr<void> closure_;
    std::function<void(Args...)> call_;
};

using Action = Delegate<>;

}  // namespace engine
