/*
 * Decides whether a quest marker is lit and keeps it current. Refresh asks Evaluate, which needs
 * the runtime started, the wheel active and a claimable quest, in that order, and answers false at
 * the first one lacking. Both event handlers end in Refresh, so no result is stored between calls.
 */
#include "screens/fortune/ui_fortune_quest_notification.h"

#include <memory>

#include "core/game_event_bus.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"

namespace game {

bool UIFortuneQuestNotification::Evaluate(FortuneType type) {
    if (!FortuneRuntime::TryInitialize()) return false;
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    return service && service->IsActive(type) && service->HasClaimableQuest(type);
}

void UIFortuneQuestNotification::Refresh() {
    if (!notification) return;
    const bool on = Evaluate(fortuneType);
    if (notification->activeSelf() != on) notification->SetActive(on);
}

void UIFortuneQuestNotification::OnFortuneChanged(FortuneType /*type*/) {
    Refresh();
}

void UIFortuneQuestNotification::OnEnable() {
    GameEventBus::OnFortuneDataChanged += engine::Action::Bind<&UIFortuneQuestNotification::Refresh>(this);
    GameEventBus::OnFortuneChanged +=
        engine::Delegate<FortuneType>::Bind<&UIFortuneQuestNotification::OnFortuneChanged>(this);
    // Changes raised while disabled were not heard, so the marker is brought up to date at once.
    Refresh();
}

void UIFortuneQuestNotification::OnDisable() {
    GameEventBus::OnFortuneDataChanged -= engine::Action::Bind<&UIFortuneQuestNotification::Refresh>(this);
    GameEventBus::OnFortuneChanged -=
        engine::Delegate<FortuneType>::Bind<&UIFortuneQuestNotification::OnFortuneChanged>(this);
}

}  // namespace game
