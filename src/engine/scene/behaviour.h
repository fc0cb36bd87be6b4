#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"

namespace engine {

// A component with an enabled switch and lifecycle callbacks.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled on an active object and woken (between OnEnable and OnDisable).
    bool isActiveAndEnabled() const { return live_; }

    // Once, when the component first exists on an active object.
    virtual void Awake() {}
    // On every activation, after Awake.
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // On every deactivation, and before OnDestroy.
    virtual void OnDisable() {}
    // On destruction, when Awake had run.
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}
    // While live: a child joined or left this object, moved among its siblings, or was switched on or off.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Canceled when this behaviour is destroyed.
    CancellationToken GetCancellationTokenOnDestroy();

    // Delayed calls by name: call runs once, in the task phase of the first frame whose scaled time is at
    // least delay seconds from now, unless canceled first or this behaviour is destroyed. Calls of one
    // name accumulate; due calls run in the order of their due times. Main thread only.
    void Invoke(std::string name, float delay, std::function<void()> call);
    bool IsInvoking(std::string_view name) const;
    // Drops every pending call of that name on this behaviour.
    void CancelInvoke(std::string_view name);
    // Drops every pending call on this behaviour.
    void CancelInvoke();

protected:
    Behaviour() = default;
    // While idle, the late-update phase passes this behaviour by without calling or reading it; it keeps
    // its place in the phase's order. For a behaviour whose LateUpdate would have nothing to do until it
    // says otherwise.
    void SetLateUpdateIdle(bool idle);

    // The copy keeps its switch and frame needs but starts its lifecycle afresh.
    Behaviour(const Behaviour& other)
        : Component(other),
          enabled_(other.enabled_),
          wantsUpdate_(other.wantsUpdate_),
          wantsLateUpdate_(other.wantsLateUpdate_),
          updateGroup_(other.updateGroup_),
          lateUpdateGroup_(other.lateUpdateGroup_) {}

private:
    friend class GameObject;
    friend class Transform;
    friend class World;

    void RunAwake();
    // OnDestroy when woken, then the destroy cancellation.
    void RunDestroy();
    // Becomes live: frame lists, start queue, OnEnable. Does nothing when already live.
    void Enable();
    // Stops being live: leaves the frame lists, OnDisable. Does nothing when not live.
    void Disable();

    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool wantsUpdate_ = false;
    bool wantsLateUpdate_ = false;
    bool lateUpdateIdle_ = false;
    int updateGroup_ = 0;  // see update_group.h
    int lateUpdateGroup_ = 0;
    int updateSlot_ = -1;
    int lateUpdateSlot_ = -1;
    std::shared_ptr<CancellationTokenSource> destroyCancellation_;
};

}  // namespace engine
