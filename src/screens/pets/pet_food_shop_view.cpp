/*
 * Runs the food panel from binding its cards to reporting a claim. SetVisible is the way in: going
 * from hidden to shown it calls BindOffers, which pairs database offers with cards and gives each
 * pair a callback into Claim, and then Refresh draws the state. Claim sends ad offers through
 * PetAds and the others straight on; while the panel lives, both routes meet in CommitFoodAsync
 * and end in ReportResult. The flags visible_, layoutValid_ and claiming_ gate these steps, and
 * HasBindings must hold before BindOffers, which dereferences the links unchecked. System events,
 * the second tick and app focus lead back to a redraw.
 */
#include "screens/pets/pet_food_shop_view.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <utility>

#include "config/pet_database_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/records/pet_records.h"
#include "engine/delegate.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "engine/text/string_format.h"
#include "engine/ui/layout_rebuilder.h"
#include "offers/passes/card_pass_service.h"
#include "pets/pet_ads.h"
#include "pets/pet_presentation.h"
#include "pets/pet_rules.h"
#include "pets/pet_system.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game {
namespace {

constexpr const char* kFoodLayoutStatus =
    "Configure nine Food packs: three per period (entry + two Gem packs).";
constexpr const char* kFoodNotReadyStatus = "Pet Food Shop is not ready. Check the assigned Pet Database.";
constexpr const char* kFoodUnconfiguredStatus =
    "Some offers need Food amount, price and limit configuration.";
constexpr const char* kFoodAdRefusedStatus = "Rewarded ad is unavailable. Please try again.";
constexpr const char* kFoodClaimedStatus = "Food claimed.";

// Offer data may hold a value outside the enum. BindOffers uses the period as an array index, so
// it has to pass this test first.
bool IsFoodPeriod(PetOfferPeriod period) {
    return period == PetOfferPeriod::Daily || period == PetOfferPeriod::Weekly ||
           period == PetOfferPeriod::Monthly;
}

bool IsFoodPayment(PetOfferPayment payment) {
    return payment == PetOfferPayment::Gem || payment == PetOfferPayment::RewardedAd ||
           payment == PetOfferPayment::Free;
}

}  // namespace

// The size checks let the other methods index both vectors from 0 to PeriodCount - 1. foodValue
// and shopStatus are not required here; their users test them before writing.
bool PetFoodShopView::HasBindings() const {
    if (!database || !offersContainer || !canvasGroup || !layoutElement || !scrollRect) return false;
    if (periodContainers.size() != PeriodCount || periodResetTexts.size() != PeriodCount) return false;
    return std::all_of(periodContainers.begin(), periodContainers.end(),
                       [](const auto& c) { return bool(c); }) &&
           std::all_of(periodResetTexts.begin(), periodResetTexts.end(),
                       [](const auto& t) { return bool(t); });
}

// Accepts null and answers false, which Claim relies on. A Gem offer needs a positive cost and any
// other offer a cost of exactly 0. Beyond that, a daily entry must be a rewarded ad with any
// positive limit, while a weekly or monthly one must be free with a limit of 1.
bool PetFoodShopView::IsConfigured(const PetFoodOffer* offer) {
    if (offer == nullptr || !offer->Configured || offer->Id <= 0 || offer->FoodAmount <= 0 ||
        offer->Limit <= 0 || !IsFoodPeriod(offer->Period))
        return false;
    if (offer->IconType != PetFoodIconType::Single && offer->IconType != PetFoodIconType::Bundle)
        return false;
    if (offer->Payment == PetOfferPayment::Gem) return offer->GemCost > 0;
    if (offer->GemCost != 0) return false;
    if (offer->Period == PetOfferPeriod::Daily) return offer->Payment == PetOfferPayment::RewardedAd;
    return offer->Payment == PetOfferPayment::Free && offer->Limit == 1;
}

// Claims are stored with the key of the period they were made in, so a new period needs no reset
// step: the old record no longer matches and the full limit is back. With Limit 3 and Count 1 the
// result is 2; a Count of 5 gives 0, and a negative Count is read as 0. The first matching record
// decides.
int PetFoodShopView::GetRemaining(const PetFoodOffer& offer, engine::DateTime localNow) {
    const PetSaveData* state = PetSystem::State();
    if (state == nullptr || !state->OfferClaims) return 0;
    const std::string key = PetRules::PeriodKey(offer.Period, localNow);
    for (const Nested<PetOfferClaimData>& claim : *state->OfferClaims) {
        if (claim && claim->OfferId == offer.Id && claim->PeriodKey == key)
            return std::max(0, offer.Limit - std::max(0, claim->Count));
    }
    return std::max(0, offer.Limit);
}

engine::DateTime PetFoodShopView::GetNextReset(PetOfferPeriod period, engine::DateTime localNow) {
    const engine::DateTime today = localNow.Date();
    switch (period) {
        case PetOfferPeriod::Weekly: {
            // Days since Monday, Monday being 0.
            const int sinceMonday = (static_cast<int>(today.DayOfWeek()) + 6) % 7;
            // Wednesday gives (3 + 6) % 7 = 2, so the reset is 5 days on; Sunday gives (0 + 6) % 7
            // = 6, so 1 day. On Monday the result is 0 and the reset is a full 7 days away, never
            // today.
            return today.AddDays(7 - sinceMonday);
        }
        case PetOfferPeriod::Monthly:
            // Starting from day 1 keeps the month step exact: adding a month to the 31st could
            // land on a shorter month's last day. December rolls over into January of the next
            // year.
            return engine::DateTime(today.Year(), today.Month(), 1, 0, 0, 0, 0, today.Kind()).AddMonths(1);
        case PetOfferPeriod::Daily:
        default:
            return today.AddDays(1);
    }
}

// A request to show is turned into hidden while pets are locked. The object is made active even
// when hiding, because hiding works through the canvas group and layout element and not through
// the active flag. Calling it with true while already shown just redraws.
void PetFoodShopView::SetVisible(bool value) {
    const bool wasVisible = visible_;
    visible_ = value && PetSystem::IsUnlocked();
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    ApplyVisibility();
    if (!visible_ || !HasBindings()) return;
    if (!wasVisible) BindOffers();
    Refresh();
}

void PetFoodShopView::ApplyVisibility() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(visible_ ? 1.0f : 0.0f);
        canvasGroup->SetInteractable(visible_);
        canvasGroup->SetBlocksRaycasts(visible_);
    }
    // A hidden panel is still active, so it has to leave the layout or it would keep its space
    // there.
    if (layoutElement) layoutElement->SetIgnoreLayout(!visible_);
    SetTickSubscribed(visible_);
}

// Checks the pairing from both sides, cards against offers and offers against cards. A mismatch
// clears layoutValid_ but the loops go on, so the cards that do match are still bound and drawn
// while Claim refuses them all.
void PetFoodShopView::BindOffers() {
    layoutValid_ = database->FoodOffers.size() == OfferCount;
    offerViews_.clear();
    // The cards by offer id, with the period container each lies in.
    std::map<int32_t, std::pair<PetFoodOfferView*, int>> cards;
    for (int period = 0; period < PeriodCount; ++period) {
        // Inactive cards are asked for as well, since the last loop here may have switched some
        // off in an earlier binding.
        for (PetFoodOfferView* card : periodContainers[static_cast<size_t>(period)]
                                          ->gameObject()
                                          ->GetComponentsInChildren<PetFoodOfferView>(true)) {
            offerViews_.emplace_back(card);
            // With a duplicate id the first card keeps it; the later one stays in offerViews_ but
            // out of the map, so no offer is bound to it here.
            if (!card->HasBindings() || card->offerId < 1 || cards.contains(card->offerId)) {
                layoutValid_ = false;
                continue;
            }
            cards[card->offerId] = {card, period};
        }
    }
    // Counts every card found, including those rejected above.
    if (offerViews_.size() != OfferCount) layoutValid_ = false;

    std::array<int, PeriodCount> offersOfPeriod{};
    std::array<int, PeriodCount> entriesOfPeriod{};
    std::set<int32_t> seen;
    // The cards keep the callback, so it holds a Ref that is tested before use instead of a bare
    // this.
    const engine::Ref<PetFoodShopView> self(this);
    for (const std::shared_ptr<PetFoodOffer>& offer : database->FoodOffers) {
        // The order matters: null is ruled out before the id is read, and insert both tests for a
        // repeated id and records it. A rejected offer is not counted for its period.
        if (!offer || offer->Id < 1 || !seen.insert(offer->Id).second || !IsFoodPeriod(offer->Period) ||
            !IsFoodPayment(offer->Payment)) {
            layoutValid_ = false;
            continue;
        }
        // The enum value doubles as the index, so the period containers must lie in the enum's
        // order.
        const int period = static_cast<int>(offer->Period);
        ++offersOfPeriod[static_cast<size_t>(period)];
        // Anything but Gem is an entry offer, and its payment must be the one its period calls
        // for.
        if (offer->Payment != PetOfferPayment::Gem) {
            ++entriesOfPeriod[static_cast<size_t>(period)];
            const PetOfferPayment entry =
                offer->Period == PetOfferPeriod::Daily ? PetOfferPayment::RewardedAd : PetOfferPayment::Free;
            if (offer->Payment != entry) layoutValid_ = false;
        }
        const auto card = cards.find(offer->Id);
        // A card with the right id in another period's container is refused too, as it would sit
        // under the wrong reset countdown.
        if (card == cards.end() || card->second.second != period) {
            layoutValid_ = false;
            continue;
        }
        card->second.first->gameObject()->SetActive(true);
        card->second.first->Bind(offer, database->GetFoodIcon(offer.get()),
                                 [self](const std::shared_ptr<PetFoodOffer>& claimed) {
                                     if (self) self->Claim(claimed);
                                 });
    }
    // Three offers with one entry leave two Gem offers. Nine offers split 4, 3 and 2 pass the
    // total count and fail here.
    for (int period = 0; period < PeriodCount; ++period) {
        if (offersOfPeriod[static_cast<size_t>(period)] != 3 ||
            entriesOfPeriod[static_cast<size_t>(period)] != 1)
            layoutValid_ = false;
    }
    // Hides the cards that hold no offer with their own id, so no empty card is left on screen.
    for (const engine::Ref<PetFoodOfferView>& card : offerViews_) {
        if (!card || (card->Offer() && card->Offer()->Id == card->offerId)) continue;
        card->gameObject()->SetActive(false);
        layoutValid_ = false;
    }
    engine::LayoutRebuilder::MarkLayoutForRebuild(*offersContainer.Get());
}

// The database is compared by pointer: an equal copy does not count, because claims are passed on
// by id and looked up outside this panel.
bool PetFoodShopView::IsReady() const {
    return layoutValid_ && PetSystem::IsUnlocked() && PetSystem::State() != nullptr &&
           database == PetSystem::Database();
}

// Does nothing while hidden, so event handlers can call it freely. The time is read once, so the
// counts and countdowns of one redraw agree even across midnight.
void PetFoodShopView::Refresh() {
    if (!visible_ || !HasBindings()) return;
    const engine::DateTime now = TimeService::LocalNow();
    RefreshCountdowns(now);
    // One pending claim or ad locks every card, not just the one pressed.
    const bool pending = PetAds::Pending() || claiming_;
    const int food = DataManager::GetResourceAmount(ResourceTypes::Food);
    if (foodValue) foodValue->SetText(engine::Format("Food: {0:N0}", food));
    const bool ready = IsReady();
    bool anyUnconfigured = false;
    for (const engine::Ref<PetFoodOfferView>& card : offerViews_) {
        if (!card || !card->gameObject()->activeSelf() || !card->Offer()) continue;
        const PetFoodOffer& offer = *card->Offer();
        const bool configured = IsConfigured(&offer);
        anyUnconfigured = anyUnconfigured || !configured;
        const int32_t reward = PetSystem::GetFoodReward(&offer);
        // The sum is widened to 64 bits before the test. Food 2147483600 plus a reward of 100 is
        // 2147483700, above INT_MAX (2147483647), so the card is locked instead of the int
        // overflowing.
        const bool canClaim = ready && configured && static_cast<int64_t>(food) + reward <= INT_MAX;
        card->Refresh(GetRemaining(offer, now), configured, canClaim, pending,
                      GetNextReset(offer.Period, now) - now, reward);
    }
    // The widest problem wins, as a broken layout also makes IsReady false. Each redraw replaces
    // the status, so a message about a claim has to be set after Refresh.
    if (!layoutValid_)
        SetStatus(kFoodLayoutStatus);
    else if (!ready)
        SetStatus(kFoodNotReadyStatus);
    else if (anyUnconfigured)
        SetStatus(kFoodUnconfiguredStatus);
    else
        SetStatus("");
}

// The part of a redraw that changes with the clock alone, split out so that the second tick need
// not redo balances and limits. Each card then decides whether it is showing a countdown.
void PetFoodShopView::RefreshCountdowns(engine::DateTime now) {
    for (int period = 0; period < PeriodCount; ++period) {
        const engine::ObjectLink<engine::Text>& text = periodResetTexts[static_cast<size_t>(period)];
        if (!text) continue;
        const std::string duration =
            PetFoodOfferView::FormatDuration(GetNextReset(static_cast<PetOfferPeriod>(period), now) - now);
        text->SetText(engine::Format(engine::Localization::Main().Get("ui_refresh"), duration));
    }
    for (const engine::Ref<PetFoodOfferView>& card : offerViews_) {
        if (card && card->gameObject()->activeSelf() && card->Offer())
            card->RefreshCooldown(GetNextReset(card->Offer()->Period, now) - now);
    }
}

void PetFoodShopView::SetStatus(const std::string& text) {
    if (shopStatus) shopStatus->SetText(text);
}

// Tests the state again at the press, since it may have changed after the last redraw.
// IsConfigured must come before GetRemaining: it turns away a null offer, which the next test
// dereferences.
void PetFoodShopView::Claim(const std::shared_ptr<PetFoodOffer>& offer) {
    if (!visible_ || !HasBindings() || !layoutValid_ || !PetSystem::IsUnlocked() ||
        database != PetSystem::Database() || claiming_ || PetAds::Pending() || !IsConfigured(offer.get()) ||
        GetRemaining(*offer, TimeService::LocalNow()) < 1)
        return;
    // Refresh does not lock a card for lack of Gems, so the press gets here and is answered with a
    // popup.
    if (offer->Payment == PetOfferPayment::Gem &&
        DataManager::GetResourceAmount(ResourceTypes::Gem) < offer->GemCost) {
        TryShowInsufficientGemFeedback();
        return;
    }
    if (offer->Payment != PetOfferPayment::RewardedAd) {
        ClaimFoodAsync(offer).Forget();
        return;
    }
    const engine::Ref<PetFoodShopView> self(this);
    // The id is copied out so that the claim can go on without the panel, through PetSystem
    // directly.
    const int32_t offerId = offer->Id;
    const bool requested = PetAds::Request(
        engine::Format("ad_pet_food_{0}", offerId),
        [self, offerId](std::string operationId) -> engine::Task<PetCommandResult> {
            // The command outlives a closed panel: the claim is granted all the same.
            if (!self) return PetSystem::ClaimFoodAsync(offerId, std::move(operationId));
            return self->CommitFoodAsync(offerId, std::move(operationId));
        },
        [self, offer](const PetCommandResult& result) {
            if (self) self->ReportResult(result, offer);
        });
    // Redraw first, then the message: the other way round, Refresh would overwrite the refusal at
    // once.
    Refresh();
    if (!requested) SetStatus(kFoodAdRefusedStatus);
}

bool PetFoodShopView::TryShowInsufficientGemFeedback() const {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return false;
    layers->ShowPopupFeedbackLayer(engine::Localization::Main().Get("ui_not_enough_gem"), "");
    return true;
}

// The offer is taken by value so that the coroutine frame keeps it alive across the await; a
// reference could dangle if the card were bound again meanwhile. The panel may be destroyed during
// the wait, hence the test of self before the report.
engine::Task<void> PetFoodShopView::ClaimFoodAsync(std::shared_ptr<PetFoodOffer> offer) {
    const engine::Ref<PetFoodShopView> self(this);
    const PetCommandResult result = co_await CommitFoodAsync(offer->Id, std::nullopt);
    if (self) ReportResult(result, offer);
}

// Both claim routes pass through here, so claiming_ covers them alike. It is set before the await,
// which makes Claim turn away a second press, and the redraw shows the cards as pending. Free and
// Gem claims come without an operation id, ad claims with the one PetAds supplied.
engine::Task<PetCommandResult> PetFoodShopView::CommitFoodAsync(int32_t offerId,
                                                                std::optional<std::string> operationId) {
    const engine::Ref<PetFoodShopView> self(this);
    claiming_ = true;
    Refresh();
    PetCommandResult result;
    // A std::exception becomes an ordinary failed result, so the code below still clears
    // claiming_; otherwise the cards would stay locked.
    try {
        result = co_await PetSystem::ClaimFoodAsync(offerId, std::move(operationId));
    } catch (const std::exception& error) {
        engine::Log::Error("PetFoodShopView: the food claim failed ({}); answered as a failed save",
                           error.what());
        result = PetCommandResult::Fail(PetFailure::SaveFailed);
    }
    // After the await the members may be gone, so they are touched only if the panel still exists.
    // The result is returned either way.
    if (self) {
        claiming_ = false;
        Refresh();
    }
    co_return result;
}

// A success shows its reward popup even if the panel was hidden meanwhile, provided the local save
// went through and food was granted. A failure is reported only while the panel is visible. The
// redraw comes first because it would wipe the "Food claimed." status.
void PetFoodShopView::ReportResult(const PetCommandResult& result,
                                   const std::shared_ptr<PetFoodOffer>& offer) {
    Refresh();
    if (result.Success()) {
        if (visible_) SetStatus(kFoodClaimedStatus);
        const engine::Ref<LayerManager> layers = LayerManager::Instance();
        if (result.LocalSaved && result.FoodGranted > 0 && layers) {
            PopupRewardLayerData data;
            data.PetFoodAmount = result.FoodGranted;
            data.PetFoodIcon = database ? database->GetFoodIcon(offer.get()) : Sprite{};
            data.PetFoodIconType = static_cast<int32_t>(offer->IconType);
            layers->ShowPopupRewardLayer(std::move(data));
        }
        return;
    }
    if (!visible_) return;
    // The pet system can still find too few Gems after Claim's own test passed, so the same popup
    // is used here.
    if (result.Error == PetFailure::InsufficientResources && offer->Payment == PetOfferPayment::Gem)
        TryShowInsufficientGemFeedback();
    else
        PetPresentation::ShowResult(result);
}

// Returns early when nothing changes, so repeated calls from ApplyVisibility cannot add the
// handlers twice. A day change runs the full Refresh because claim counts and limits may start
// afresh, which a tick does not redraw.
void PetFoodShopView::SetTickSubscribed(bool subscribed) {
    if (tickSubscribed_ == subscribed) return;
    tickSubscribed_ = subscribed;
    const auto tick = engine::Action::Bind<&PetFoodShopView::OnSecondTick>(this);
    const auto refresh = engine::Action::Bind<&PetFoodShopView::Refresh>(this);
    if (subscribed) {
        TimeService::OnSecondTick.Add(tick);
        TimeService::OnLocalDayChanged.Add(refresh);
    } else {
        TimeService::OnSecondTick.Remove(tick);
        TimeService::OnLocalDayChanged.Remove(refresh);
    }
}

void PetFoodShopView::OnSecondTick() {
    if (visible_) RefreshCountdowns(TimeService::LocalNow());
}

// These handlers stay registered from Awake to OnDestroy, hidden or not; Refresh's own visibility
// test keeps them idle while hidden. An event added in one branch needs its counterpart in the
// other, or it would call into a destroyed panel.
void PetFoodShopView::Subscribe(bool subscribe) {
    const auto refresh = engine::Delegate<>::Bind<&PetFoodShopView::Refresh>(this);
    if (subscribe) {
        PetSystem::Changed.Register(refresh);
        GameEventBus::OnGemChange += refresh;
        GameEventBus::OnFoodChange += refresh;
        CardPassService::OnCardPassChanged += refresh;
        EventManager::Register(EventName::PetAdsChanged, refresh);
    } else {
        PetSystem::Changed.UnRegister(refresh);
        GameEventBus::OnGemChange -= refresh;
        GameEventBus::OnFoodChange -= refresh;
        CardPassService::OnCardPassChanged -= refresh;
        EventManager::UnRegister(EventName::PetAdsChanged, refresh);
    }
}

void PetFoodShopView::Awake() {
    Subscribe(true);
}

void PetFoodShopView::OnDisable() {
    // Hidden as SetVisible(false) hides it, without waking the object that is going inactive.
    visible_ = false;
    // With visible_ already false this also stops the tick, and the next SetVisible(true) counts
    // as a fresh showing and binds the offers again.
    ApplyVisibility();
}

void PetFoodShopView::OnDestroy() {
    // Does nothing if the tick is already off, so it is fine after OnDisable.
    SetTickSubscribed(false);
    Subscribe(false);
}

// A copy of a screen template keeps its links inside the copy.
void PetFoodShopView::OnCloned(const engine::CloneMap& clones) {
    // offerViews_ is not remapped: BindOffers refills it from the containers remapped here.
    offersContainer.Remap(clones);
    for (engine::ObjectLink<engine::RectTransform>& container : periodContainers) container.Remap(clones);
    for (engine::ObjectLink<engine::Text>& text : periodResetTexts) text.Remap(clones);
    foodValue.Remap(clones);
    shopStatus.Remap(clones);
    canvasGroup.Remap(clones);
    layoutElement.Remap(clones);
    scrollRect.Remap(clones);
}

// The clock and the day may have moved on while the app was away, so coming back redraws from the
// current time.
void PetFoodShopView::OnApplicationFocus(bool focused) {
    if (focused) Refresh();
}

void PetFoodShopView::OnApplicationPause(bool paused) {
    if (!paused) Refresh();
}

}  // namespace game
