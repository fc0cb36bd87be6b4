#pragma once

#include <functional>

#include "core/data_with_option.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "ui/notify/notify_key_name.h"

namespace game {

// What decides one badge: made fresh for each badge by NotifyFactory, attached while the badge is bound.
// Each concrete logic passes its key to the base from a parameterless constructor. Main thread only.
class NotifyLogicBase : public DataWithOption<NotifyKeyName> {
public:
    NotifyLogicBase(const NotifyLogicBase&) = delete;
    NotifyLogicBase& operator=(const NotifyLogicBase&) = delete;

    // How often the badge re-evaluates by itself, in real-time seconds; 0 or less: never.
    virtual float PollInterval() const { return 0; }
    // Whether the badge shows. A failure counts as false.
    virtual bool Evaluate() = 0;

    // Stores the badge and its refresh, then subscribes the triggers.
    void Attach(engine::Component* owner, std::function<void()> refresh);
    // Removes the triggers, then forgets the badge.
    void Detach();
    // Asks the badge to re-evaluate; triggers call this.
    void RequestRefresh();

    engine::Component* Owner() const { return owner_; }
    void SetOwner(engine::Component* owner) { owner_ = owner; }

    // The nearest T on the badge's object or its ancestors, inactive ones included; null without a badge.
    template <class T>
    T* FindInParents() const {
        if (owner_ == nullptr || owner_->gameObject() == nullptr) return nullptr;
        return owner_->gameObject()->GetComponentInParent<T>(true);
    }

protected:
    explicit NotifyLogicBase(NotifyKeyName key) : DataWithOption<NotifyKeyName>(key) {}

    virtual void OnAttach() {}
    virtual void OnDetach() {}

private:
    engine::Component* owner_ = nullptr;
    std::function<void()> refresh_;
};

}  // namespace game
