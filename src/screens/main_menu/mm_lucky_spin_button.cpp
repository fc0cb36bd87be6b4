/*
 * Rebuilds the button's whole state in Refresh, which the data, session, stage and language events
 * and OnEnable all lead to. Refresh first settles whether the event is available, then fills in
 * the wheel's name and icon and lets HasClaimable decide the red dot. No state is kept between
 * calls, so repeated or out-of-order events do no harm.
 */
#include "screens/main_menu/mm_lucky_spin_button.h"

#include <memory>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/records/lucky_spin_records.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "ui/layers/layer_manager.h"

namespace game {

void MMLuckySpinButton::Awake() {
    // Open is static, so the click listener is bound without this object and must be removed in
    // the same static form.
    if (button) button->onClick().AddListener(engine::Action::Static<&MMLuckySpinButton::Open>());
    GameEventBus::OnLuckySpinDataChanged += engine::Action::Bind<&MMLuckySpinButton::Refresh>(this);
    GameEventBus::OnLuckySpinSessionChanged += engine::Action::Bind<&MMLuckySpinButton::Refresh>(this);
    EventManager::Register(EventName::StageCompleted,
                           engine::Action::Bind<&MMLuckySpinButton::Refresh>(this));
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&MMLuckySpinButton::OnLanguageChanged>(this));
}

// Mirrors Awake entry by entry. The bound handlers point at this object, so a subscription added
// there needs its removal here.
void MMLuckySpinButton::OnDestroy() {
    if (button) button->onClick().RemoveListener(engine::Action::Static<&MMLuckySpinButton::Open>());
    GameEventBus::OnLuckySpinDataChanged -= engine::Action::Bind<&MMLuckySpinButton::Refresh>(this);
    GameEventBus::OnLuckySpinSessionChanged -= engine::Action::Bind<&MMLuckySpinButton::Refresh>(this);
    EventManager::UnRegister(EventName::StageCompleted,
                             engine::Action::Bind<&MMLuckySpinButton::Refresh>(this));
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&MMLuckySpinButton::OnLanguageChanged>(this));
}

void MMLuckySpinButton::OnEnable() {
    Refresh();
}

// The language passed in is not used; Refresh fetches the title again through GetI2.
void MMLuckySpinButton::OnLanguageChanged(std::string) {
    Refresh();
}

void MMLuckySpinButton::Refresh() {
    // TryInitialize comes first so that Service is asked only once the runtime reports itself
    // ready; both must succeed for the button to show.
    const bool available = LuckySpinRuntime::TryInitialize() && LuckySpinRuntime::Service();
    // Activating the object can run OnEnable and so Refresh again; comparing with activeSelf first
    // keeps that inner call from switching it once more.
    if (gameObject()->activeSelf() != available) gameObject()->SetActive(available);
    if (!available) return;
    const std::shared_ptr<LuckySpinService> service = LuckySpinRuntime::Service();
    if (const LuckySpinWheelPtr wheel = service->CurrentWheel()) {
        if (titleText) titleText->SetText(TextUtility::GetI2(wheel->DisplayName));
        if (iconImage) iconImage->SetSprite(wheel->MenuIcon);
    }
    if (notification) {
        const bool on = HasClaimable(*service);
        if (notification->activeSelf() != on) notification->SetActive(on);
    }
}

bool MMLuckySpinButton::HasClaimable(LuckySpinService& service) {
    const LuckySpinWheelPtr wheel = service.CurrentWheel();
    const LuckySpinSaveData* data = service.SaveData();
    if (!wheel || data == nullptr || !data->CurrentSessionData || !service.Config()) return false;
    // With a DailyClaimLimit of 1, a claim count of 0 lights the dot and a count of 1 moves on to
    // the milestones. Missing shop data skips this test without ruling out the others.
    if (data->DailyShopData &&
        data->DailyShopData->DailyFreeClaimCount < service.Config()->DailyFree.DailyClaimLimit)
        return true;
    const LuckySpinSessionSaveData& session = *data->CurrentSessionData;
    for (const auto& milestone : wheel->Milestones) {
        // Reaching the threshold exactly is enough: at RequiredSpins 10, 9 successful spins fail
        // and 10 pass. Empty entries are passed over.
        if (milestone && session.TotalSuccessfulSpins >= milestone->RequiredSpins &&
            !LuckySpinService::IsMilestoneClaimed(session, milestone->MilestoneId))
            return true;
    }
    return service.HasClaimableQuest();
}

void MMLuckySpinButton::Open() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->ShowLuckySpinLayer();
}

}  // namespace game
