/*
 * Sets the owner and callback before OnAttach and clears them after OnDetach, so both hooks run
 * with the link in place.
 */
#include "ui/notify/notify_logic_base.h"

namespace game {

void NotifyLogicBase::Attach(engine::Component* owner, std::function<void()> refresh) {
    owner_ = owner;
    refresh_ = std::move(refresh);
    OnAttach();
}

void NotifyLogicBase::Detach() {
    OnDetach();
    refresh_ = nullptr;
    owner_ = nullptr;
}

void NotifyLogicBase::RequestRefresh() {
    if (refresh_) refresh_();
}

}  // namespace game
