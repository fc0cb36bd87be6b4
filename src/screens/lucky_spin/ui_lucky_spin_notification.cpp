/*
 * Shows or hides a dot by asking the event's service whether something can be claimed, once on
 * enabling and again on each data change heard while enabled.
 */
#include "screens/lucky_spin/ui_lucky_spin_notification.h"

#include <memory>

#include "core/game_event_bus.h"
#include "data/records/lucky_spin_records.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_service.h"

namespace game {

bool UILuckySpinNotification::Evaluate(LuckySpinNotificationType type) {
    if (!LuckySpinRuntime::TryInitialize()) return false;
    const std::shared_ptr<LuckySpinService> service = LuckySpinRuntime::Service();
    if (!service) return false;
    switch (type) {
        case LuckySpinNotificationType::Quest:
            return service->HasClaimableQuest();
        case LuckySpinNotificationType::RewardedAd: {
            const LuckySpinSaveData* data = service->SaveData();
            // Missing shop data or configuration counts as nothing left. With a limit of 3, claim
            // counts 0 to 2 light the dot and 3 turns it off.
            return data != nullptr && data->DailyShopData && service->Config() &&
                   data->DailyShopData->DailyFreeClaimCount < service->Config()->DailyFree.DailyClaimLimit;
        }
    }
    // Reached by a value that matches neither case, which keeps the dot off.
    return false;
}

void UILuckySpinNotification::Refresh() {
    if (!notification) return;
    const bool on = Evaluate(notificationType);
    if (notification->activeSelf() != on) notification->SetActive(on);
}

void UILuckySpinNotification::OnEnable() {
    GameEventBus::OnLuckySpinDataChanged += engine::Action::Bind<&UILuckySpinNotification::Refresh>(this);
    // Changes raised while disabled were not heard, so the state is read again here.
    Refresh();
}

void UILuckySpinNotification::OnDisable() {
    GameEventBus::OnLuckySpinDataChanged -= engine::Action::Bind<&UILuckySpinNotification::Refresh>(this);
}

}  // namespace game
