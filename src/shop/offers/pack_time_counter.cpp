/*
 * Ties a pack's saved timer to a text on screen. Awake finds the product id, then OnEnable and
 * Start each run SetupStarterPackData, which replaces the previous countdown, so only the newest
 * one goes on. The countdown ends in OnCompleteAction, which is also called directly when the
 * limit has already run out. Each setup and each copy has its own cancellation source.
 */
#include "shop/offers/pack_time_counter.h"

#include <optional>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "core/time/count_down_task.h"
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "shop/offers/offer_pack_manager.h"
#include "shop/purchase_manager.h"

namespace game {

void PackTimeCounter::SetupStarterPackData() {
    const engine::Ref<OfferPackManager>& offers = OfferPackManager::Instance();
    const OfferPackData* pack = offers ? offers->GetOfferPackData(iapCategory) : nullptr;
    // A pack with no saved record has no timer to show, so the text is hidden and no countdown
    // starts.
    if (pack == nullptr || DataManager::GetPackAppearanceDataInfo(iapCategory) == nullptr) {
        if (coolDownText) coolDownText->SetEnabled(false);
        return;
    }
    // Asked first: it also moves a timer start that lies ahead of the clock back to now.
    const bool displayable = offers->CanShowPackBundle(iapCategory);
    // Only an empty start is filled in. One that cannot be read stays as it is and leads to the
    // last chance below.
    if (displayable &&
        DataManager::GetPackAppearanceDataInfo(iapCategory)->CooldownStartTime.value_or("").empty())
        DataManager::SetPackCooldownStartTime(iapCategory);
    const PackAppearanceData record = *DataManager::GetPackAppearanceDataInfo(iapCategory);
    const bool running = pack->CanShowCoolDown(&record);
    isLastChance_ = !running;
    // The old source is cancelled before it is replaced; otherwise two countdowns would write to
    // the same text.
    countdownCancellation->Cancel();
    countdownCancellation = std::make_shared<engine::CancellationTokenSource>();
    if (!running) {
        OnCompleteAction();
        return;
    }
    // A start at 10:00 with 1440 minutes ends at 10:00 the next day.
    const engine::DateTime end = DateTimeHelper::ToDefaultDateTime(record.CooldownStartTime.value_or(""))
                                     .AddMinutes(pack->condition.CooldownAfterHide());
    CountDownTask(end, engine::Delegate<const std::string&>::Bind<&PackTimeCounter::CooldownAction>(this),
                  engine::Action::Bind<&PackTimeCounter::OnCompleteAction>(this),
                  countdownCancellation->Token(), TimeDisplayFormat::Compact)
        .Forget();
}

void PackTimeCounter::CooldownAction(const std::string& text) {
    // Only ticks are skipped while invisible; the last-chance text is set regardless of alpha.
    if (!coolDownText || (canvasGroup && canvasGroup->alpha() == 0)) return;
    coolDownText->SetText(text);
}

void PackTimeCounter::OnCompleteAction() {
    // Remembered so that a language change can translate the text again; a running countdown's
    // text is left to its next tick.
    isLastChance_ = true;
    ShowLastChanceText();
    if (OnLastTimeAction) OnLastTimeAction();
}

void PackTimeCounter::ShowLastChanceText() {
    if (coolDownText) coolDownText->SetText(TextUtility::GetI2("ui_lastchance"));
}

void PackTimeCounter::OnLanguageChanged(std::string /*language*/) {
    if (isLastChance_) ShowLastChanceText();
}

void PackTimeCounter::ActionRewardIAPComplete() {
    countdownCancellation->Cancel();
}

void PackTimeCounter::Awake() {
    const auto& lookUp = GameEventBus::GetIAPProductByCategory;
    const std::optional<IAPProduct> product = lookUp ? lookUp(iapCategory) : std::nullopt;
    if (product) {
        _productId = product->ProductID;
    } else {
        // Without a store product there is nothing to sell, so the whole object is hidden.
        gameObject()->SetActive(false);
    }
}

void PackTimeCounter::Start() {
    if (const engine::Ref<PurchaseManager>& purchases = PurchaseManager::Instance())
        purchases->RegisterActionRewardIAPComplete(
            _productId, engine::Action::Bind<&PackTimeCounter::ActionRewardIAPComplete>(this));
    // Repeats the setup from OnEnable, which is harmless because each setup cancels the countdown
    // before it.
    SetupStarterPackData();
}

void PackTimeCounter::OnEnable() {
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&PackTimeCounter::OnLanguageChanged>(this));
    SetupStarterPackData();
}

void PackTimeCounter::OnDisable() {
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&PackTimeCounter::OnLanguageChanged>(this));
}

void PackTimeCounter::OnDestroy() {
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&PackTimeCounter::OnLanguageChanged>(this));
    if (const engine::Ref<PurchaseManager>& purchases = PurchaseManager::Instance())
        purchases->UnRegisterActionRewardIAPComplete(
            _productId, engine::Action::Bind<&PackTimeCounter::ActionRewardIAPComplete>(this));
    // The countdown's callbacks are bound to this object, so it is stopped here, not in OnDisable.
    countdownCancellation->Cancel();
}

void PackTimeCounter::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    // A copy sharing the template's source would have its countdown stopped whenever the template
    // cancelled, and the other way round.
    countdownCancellation = std::make_shared<engine::CancellationTokenSource>();
    canvasGroup.Remap(clones);
    coolDownText.Remap(clones);
}

}  // namespace game
