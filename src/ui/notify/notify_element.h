#pragma once

#include <memory>
#include <optional>

#include "core/multicast_delegate.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event.h"
#include "ui/notify/notify_key_name.h"
#include "ui/notify/notify_logic_base.h"

namespace game {

// A badge on a UI object: shows or hides its image by its key's logic, its key's hub channel, or (for
// None) the state its screen sets. Bound while enabled; a logic is polled on the real-time clock, which
// the game's time scale does not touch. Main thread only.
class NotifyElement : public engine::Behaviour {
public:
    NotifyElement() = default;
    // A copy keeps the layout's settings and starts unbound.
    NotifyElement(const NotifyElement& other);
    NotifyElement& operator=(const NotifyElement&) = delete;
    ~NotifyElement() override;

    // Layout settings.
    NotifyKeyName keyName = NotifyKeyName::None;
    engine::Ref<engine::Image> notifyImge;
    // Raised when the badge turns on while active; the other when it turns off or is applied inactive.
    engine::UIEvent<> OnNotifyStateActive;
    engine::UIEvent<> OnNotifyStateInActive;

    // After each application of a state: true only when the state is on and the badge is active.
    MulticastDelegate<bool> StateChanged;

    // The last applied state is on and the badge is active and enabled.
    bool IsShowing() const;
    void SetKeyName(NotifyKeyName newKeyName);
    // Stored; applied at once (forced) only under the key None.
    void SetManualState(bool isActive);
    // Re-evaluates now; dropped when unbound or asked from inside a refresh.
    void Refresh();

    NotifyLogicBase* logic() const { return logic_.get(); }
    bool isBound() const { return isBound_; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override { notifyImge = clones.Remap(notifyImge); }

private:
    void Bind();
    void Unbind();
    void Sync(bool force);
    void Apply(bool state, bool force);
    void OnHubNotify(bool state);

    std::unique_ptr<NotifyLogicBase> logic_;
    bool isBound_ = false;
    bool isHubBound_ = false;
    bool isRefreshing_ = false;
    std::optional<bool> lastAppliedState_;
    double nextPollTime_ = 0;
    bool manualState_ = false;
};

}  // namespace game
