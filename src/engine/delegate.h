#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/object.h"

namespace engine {

// A callable that carries its identity (target object plus method), like a bound method reference.
// Two delegates for the same method on the same target compare equal and hash alike, so a fresh one
// can unregister an earlier one. A delegate whose target is an engine object knows when it died.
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

    // 32-bit identity hash: method hash xor target identity hash (0 without a target).
    int32_t HashCode() const {
        auto mix = [](uintptr_t v) {
            uint64_t x = static_cast<uint64_t>(v);
            x ^= x >> 33;
            x *= 0xff51afd7ed558ccdULL;
            x ^= x >> 33;
            return static_cast<uint32_t>(x);
        };
        uint32_t targetHash = target_ ? mix(reinterpret_cast<uintptr_t>(target_)) : 0u;
        return static_cast<int32_t>(mix(reinterpret_cast<uintptr_t>(method_)) ^ targetHash);
    }

    void operator()(Args... args) const {
        if (call_) call_(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.method_ == b.method_ && a.target_ == b.target_;
    }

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
