/*
 * Binds a badge to one source of state and funnels each change through Apply, which sets the image
 * and raises the events. Bind prefers a logic from the factory and turns to the hub only when the
 * key has none. Logic changes arrive through Refresh, by poll or request, and hub changes through
 * OnHubNotify. Unbind has to run under the same key as Bind.
 */
#include "ui/notify/notify_element.h"

#include "engine/scene/guarded_call.h"
#include "engine/time.h"
#include "ui/notify/notify_factory.h"
#include "ui/notify/notify_hub.h"

namespace game {

NotifyElement::NotifyElement(const NotifyElement& other)
    : engine::Behaviour(other),
      keyName(other.keyName),
      notifyImge(other.notifyImge),
      manualState_(other.manualState_) {}

NotifyElement::~NotifyElement() {
    // Detach clears the logic's owner pointer and the callback that captures this object.
    if (logic_) logic_->Detach();
}

bool NotifyElement::IsShowing() const {
    return lastAppliedState_.value_or(false) && isActiveAndEnabled();
}

void NotifyElement::OnEnable() {
    Bind();
    Sync(true);
}

void NotifyElement::Start() {
    // The hub may have woken after this badge's first enable.
    if (isBound_) return;
    Bind();
    Sync(true);
}

void NotifyElement::Update() {
    if (!logic_) return;
    const float interval = logic_->PollInterval();
    if (interval <= 0) return;
    const double now = engine::Time::realtimeSinceStartup();
    if (now < nextPollTime_) return;
    // Counted from now, not from the time due, so a long frame costs one poll and no catching up.
    nextPollTime_ = now + static_cast<double>(interval);
    Refresh();
}

void NotifyElement::OnDisable() {
    Unbind();
}

void NotifyElement::Bind() {
    if (isBound_ || keyName == NotifyKeyName::None) return;
    if (std::unique_ptr<NotifyLogicBase> made = NotifyFactory::Get(keyName)) {
        logic_ = std::move(made);
        logic_->Attach(this, [this] { Refresh(); });
        // Zero lies in the past, so a logic with a poll interval is polled in the next update.
        nextPollTime_ = 0;
        isBound_ = true;
        return;
    }
    if (engine::Ref<NotifyHub> hub = NotifyHub::Instance()) {
        hub->RegisterNotify(keyName, NotifySystem::Callback::Bind<&NotifyElement::OnHubNotify>(this));
        isBound_ = true;
        isHubBound_ = true;
    }
}

void NotifyElement::Unbind() {
    if (logic_) {
        logic_->Detach();
        logic_.reset();
    }
    if (isHubBound_) {
        if (engine::Ref<NotifyHub> hub = NotifyHub::Instance())
            hub->UnregisterNotify(keyName, NotifySystem::Callback::Bind<&NotifyElement::OnHubNotify>(this));
        isHubBound_ = false;
    }
    isBound_ = false;
}

void NotifyElement::Sync(bool force) {
    bool state = false;
    if (logic_) {
        // A failing condition shows no badge this time.
        const bool evaluated = engine::GuardedCall("NotifyElement: evaluating a badge logic",
                                                   [&] { state = logic_->Evaluate(); });
        if (!evaluated) state = false;
    } else if (keyName != NotifyKeyName::None) {
        engine::Ref<NotifyHub> hub = NotifyHub::Instance();
        state = hub && hub->GetNotifyState(keyName);
    } else {
        state = manualState_;
    }
    Apply(state, force);
}

void NotifyElement::Apply(bool state, bool force) {
    // An empty lastAppliedState_ equals neither true nor false, so the first application passes
    // even unforced.
    if (!force && lastAppliedState_ == state) return;
    lastAppliedState_ = state;
    if (!notifyImge) return;
    notifyImge->SetEnabled(state);
    if (state && isActiveAndEnabled()) {
        OnNotifyStateActive.Invoke();
        StateChanged.Invoke(true);
    } else {
        OnNotifyStateInActive.Invoke();
        StateChanged.Invoke(false);
    }
}

void NotifyElement::Refresh() {
    // A logic or listener that asks for a refresh during a refresh is turned away here, which
    // prevents endless recursion.
    if (!isBound_ || isRefreshing_) return;
    struct RefreshScope {
        bool& flag;
        explicit RefreshScope(bool& f) : flag(f) { flag = true; }
        // Clears the flag also when an exception leaves Sync; otherwise later refreshes would all
        // be dropped.
        ~RefreshScope() { flag = false; }
    } scope(isRefreshing_);
    Sync(false);
}

void NotifyElement::SetKeyName(NotifyKeyName newKeyName) {
    if (newKeyName == keyName) return;
    // Comes before the key changes, because Unbind unregisters from the hub under keyName.
    Unbind();
    keyName = newKeyName;
    if (keyName == NotifyKeyName::None) {
        Apply(false, true);
    } else if (isActiveAndEnabled()) {
        Bind();
        Sync(true);
    }
}

void NotifyElement::SetManualState(bool isActive) {
    manualState_ = isActive;
    if (keyName == NotifyKeyName::None) Apply(isActive, true);
}

void NotifyElement::OnHubNotify(bool state) {
    // Forced, so with an image set a push that repeats the current state raises the events again.
    Apply(state, true);
}

}  // namespace game
