#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace engine {

// Shared flag that outlives an engine object, so references can tell it was destroyed.
struct LifeToken {
    bool destroyed = false;
};

// Base of everything the engine owns (game objects and components).
class Object {
public:
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int64_t GetInstanceID() const { return instanceId_; }
    bool IsDestroyed() const { return destroyed_; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    Object();
    // A copy is a new object: fresh instance id and its own life token.
    Object(const Object&);

    // Called by the owner when the object is finally destroyed.
    void MarkDestroyed() {
        destroyed_ = true;
        life_->destroyed = true;
    }

private:
    int64_t instanceId_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    // The token's flag, kept in the object too: asking the object itself reads no other memory.
    bool destroyed_ = false;
};

// Liveness test: set and not destroyed.
inline bool IsAlive(const Object* object) {
    return object != nullptr && !object->IsDestroyed();
}

// Liveness-checked reference: reads as missing once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), life_(object ? object->Life() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.Raw()), life_(other.Token()) {}

    T* Get() const { return Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Alive(); }
    bool Alive() const { return ptr_ != nullptr && life_ && !life_->destroyed; }

    // True when the reference was set once, whether or not its object still lives.
    bool IsSet() const { return ptr_ != nullptr; }
    // The pointer without the liveness test; only for identity comparisons.
    T* Raw() const { return ptr_; }
    const std::shared_ptr<LifeToken>& Token() const { return life_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.ptr_ == b.ptr_; }
    friend bool operator==(const Ref& a, const T* b) { return a.ptr_ == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
