#include "engine/scene/behaviour.h"

#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/world.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject* owner = gameObject();
    if (owner == nullptr || destroying_ || IsDestroyed()) return;
    if (!enabled) {
        Disable();
    } else if (owner->IsLive()) {
        if (!awake_) RunAwake();
        if (enabled_ && owner->IsLive()) Enable();
    }
}

void Behaviour::RunAwake() {
    awake_ = true;
    GuardedCall("Awake", [this] { Awake(); });
}

void Behaviour::Enable() {
    if (live_) return;
    live_ = true;
    World& world = World::Current();
    if (wantsUpdate_) world.updates_.Add(this);
    if (wantsLateUpdate_) world.lateUpdates_.Add(this);
    if (!started_) world.startQueue_.emplace_back(this);
    GuardedCall("OnEnable", [this] { OnEnable(); });
}

void Behaviour::Disable() {
    if (!live_) return;
    live_ = false;
    World& world = World::Current();
    world.updates_.Remove(this);
    world.lateUpdates_.Remove(this);
    GuardedCall("OnDisable", [this] { OnDisable(); });
}

}  // namespace engine

namespace engine {

CancellationToken Behaviour::GetCancellationTokenOnDestroy() {
    if (!destroyCancellation_) {
        destroyCancellation_ = std::make_shared<CancellationTokenSource>();
        if (IsDestroyed()) destroyCancellation_->Cancel();
    }
    return destroyCancellation_->Token();
}

void Behaviour::RunDestroy() {
    if (awake_) GuardedCall("OnDestroy", [this] { OnDestroy(); });
    if (destroyCancellation_) destroyCancellation_->Cancel();
}

}  // namespace engine
