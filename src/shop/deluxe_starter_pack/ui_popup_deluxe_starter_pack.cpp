/*
 * Draws the pack's popup from DeluxeStarterPackService and turns clicks into purchase, claim and
 * preview calls. Refresh is the hub: opening, a tile click, a language change and the service's
 * OnChanged all lead to it, and it settles shownDay_ before redrawing buttons, notes, price, tiles
 * and countdown. A tile click stores chosenDay_, where 0 stands for the automatic day. Awake and
 * OnDestroy pair the event listeners, while OnEnable and OnDisable pair the second tick, which
 * redraws the countdown alone.
 */
#include "shop/deluxe_starter_pack/ui_popup_deluxe_starter_pack.h"

#include <algorithm>
#include <optional>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "core/time/time_service.h"
#include "engine/text/string_format.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"
#include "shop/purchase_price_text.h"
#include "ui/widgets/find_component_by_name.h"

namespace game {
namespace {

using DeluxeLanguageHandler = ActionSealed<std::string>::Handler;
using DeluxeDayClickHandler = engine::Delegate<int>;

// An unset link is skipped, so a layout may leave the object out.
void ShowObject(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the component's whole game object, not just the component.
template <class T>
void ShowComponent(const engine::ObjectLink<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

// The pointer is borrowed from the holder, so RefreshDays fetches it anew instead of keeping it.
const RewardItemSO* UIPopupDeluxeStarterPack::rewardItemSO() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->RewardItemSO.get() : nullptr;
}

// Fills only links that are still empty, so running it from both Awake and InitData never replaces
// one that is set.
void UIPopupDeluxeStarterPack::FillMissingReferences() {
    const engine::GameObject& root = *gameObject();
    if (!buyButton) buyButton = FindComponentByName<engine::Button>(root, kBuyButtonName);
    if (!costText) costText = FindComponentByName<engine::Text>(root, kCostTextName);
    if (!previewButton) previewButton = FindComponentByName<engine::Button>(root, kPreviewButtonName);
    if (!previewObject) {
        if (auto* preview = FindComponentByName<engine::Transform>(root, kPreviewObjectName))
            previewObject = preview->gameObject();
    }
    // Comes after the previewObject lookup because the search starts from that object.
    if (!previewVideo && previewObject)
        previewVideo = previewObject->GetComponentInChildren<engine::VideoPlayer>(true);
}

// Adding and removing share one list of bindings. Removal rebuilds each delegate from the same
// method and object, so a listener added in one branch needs its counterpart in the other.
void UIPopupDeluxeStarterPack::SetListeners(bool add) {
    const auto wire = [add](engine::Button* button, const engine::Action& action) {
        if (button == nullptr) return;
        if (add) {
            button->onClick().AddListener(action);
        } else {
            button->onClick().RemoveListener(action);
        }
    };
    wire(buyButton.Get(), engine::Action::Bind<&UIPopupDeluxeStarterPack::Buy>(this));
    wire(claimButton.Get(), engine::Action::Bind<&UIPopupDeluxeStarterPack::ClaimSelected>(this));
    wire(previewButton.Get(), engine::Action::Bind<&UIPopupDeluxeStarterPack::OpenPreview>(this));
    for (const auto& close : previewCloseButtons)
        wire(close.Get(), engine::Action::Bind<&UIPopupDeluxeStarterPack::ClosePreview>(this));
    const auto selectDay = DeluxeDayClickHandler::Bind<&UIPopupDeluxeStarterPack::SelectDay>(this);
    const auto shown = engine::Action::Bind<&UIPopupDeluxeStarterPack::OnShown>(this);
    const auto closePreview = engine::Action::Bind<&UIPopupDeluxeStarterPack::ClosePreview>(this);
    const auto refresh = engine::Action::Bind<&UIPopupDeluxeStarterPack::Refresh>(this);
    const auto language = DeluxeLanguageHandler::Bind<&UIPopupDeluxeStarterPack::OnLanguageChanged>(this);
    if (add) {
        for (const auto& view : dayViews)
            if (view) view->Clicked += selectDay;
        OnShowLayer().AddListener(shown);
        OnShowLayer().AddListener(closePreview);
        DeluxeStarterPackService::OnChanged += refresh;
        GameEventBus::OnLanguageChanged.Register(language);
    } else {
        for (const auto& view : dayViews)
            if (view) view->Clicked -= selectDay;
        OnShowLayer().RemoveListener(shown);
        OnShowLayer().RemoveListener(closePreview);
        DeluxeStarterPackService::OnChanged -= refresh;
        GameEventBus::OnLanguageChanged.UnRegister(language);
    }
}

void UIPopupDeluxeStarterPack::Awake() {
    FillMissingReferences();
    if (previewVideo) {
        // Playback is left to OpenPreview, which clears the old picture first.
        previewVideo->playOnAwake = false;
        previewVideo->isLooping = true;
    }
    SetListeners(true);
}

void UIPopupDeluxeStarterPack::OnDestroy() {
    SetListeners(false);
}

// The immediate call spares the player up to a second of stale countdown before the first tick.
void UIPopupDeluxeStarterPack::OnEnable() {
    TimeService::OnSecondTick.Add(engine::Action::Bind<&UIPopupDeluxeStarterPack::RefreshNextDayTime>(this));
    RefreshNextDayTime();
}

void UIPopupDeluxeStarterPack::OnDisable() {
    TimeService::OnSecondTick.Remove(
        engine::Action::Bind<&UIPopupDeluxeStarterPack::RefreshNextDayTime>(this));
}

// Points the clone's links at its own children instead of the source's. A new link field needs its
// own Remap here.
void UIPopupDeluxeStarterPack::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    for (auto* button : {&buyButton, &previewButton, &claimButton}) button->Remap(clones);
    for (auto* text : {&costText, &discountPercentText, &nextDayTimeText, &purchaseDayText})
        text->Remap(clones);
    for (auto* object : {&previewObject, &comeBackTomorrowObject, &claimedObject}) object->Remap(clones);
    previewVideo.Remap(clones);
    for (auto& close : previewCloseButtons) close.Remap(clones);
    for (auto& view : dayViews) view.Remap(clones);
}

void UIPopupDeluxeStarterPack::InitData() {
    LayerBase::InitData();
    FillMissingReferences();
    Refresh();
}

// Clearing the choice alone would not redraw anything, hence the Refresh.
void UIPopupDeluxeStarterPack::OnShown() {
    chosenDay_ = 0;
    Refresh();
}

void UIPopupDeluxeStarterPack::OnLanguageChanged(std::string) {
    Refresh();
}

// Pins the day until the popup is shown again or Refresh sees a purchase or claim.
void UIPopupDeluxeStarterPack::SelectDay(int day) {
    if (day == chosenDay_) return;
    chosenDay_ = day;
    Refresh();
}

int UIPopupDeluxeStarterPack::ResolveSelectedDay() const {
    const int total = DeluxeStarterPackService::TotalDays();
    if (chosenDay_ >= 1 && chosenDay_ <= total) return chosenDay_;
    const int firstClaimable = DeluxeStarterPackService::FirstClaimableDay();
    if (firstClaimable > 0) return firstClaimable;
    // With 7 days, 2 unlocked and both claimed, this gives day 3; with all 7 claimed, min(8, 7)
    // gives day 7. Before purchase it gives day 1, and the outer max keeps 1 even for an empty
    // schedule.
    return std::max(1, std::min(DeluxeStarterPackService::UnlockedDays() + 1, total));
}

void UIPopupDeluxeStarterPack::Refresh() {
    const bool purchased = DeluxeStarterPackService::IsPurchased();
    const int claimedCount = DeluxeStarterPackService::ClaimedCount();
    // seenClaimedCount_ starts at -1, which no real count equals, so the first Refresh always
    // takes this branch.
    if (purchased != seenPurchased_ || claimedCount != seenClaimedCount_) {
        // A purchase or a claim moves the view on: a day chosen before it may no longer be the one to show.
        seenPurchased_ = purchased;
        seenClaimedCount_ = claimedCount;
        chosenDay_ = 0;
    }
    // Resolved after the reset above and before any drawing, since the tiles and the countdown
    // both depend on it.
    shownDay_ = ResolveSelectedDay();
    const bool claimed = purchased && DeluxeStarterPackService::IsDayClaimed(shownDay_);
    const bool claimable = DeluxeStarterPackService::CanClaimDay(shownDay_);
    ShowComponent(buyButton, !purchased);
    ShowComponent(claimButton, claimable);
    // Bought, but the shown day is neither taken nor open yet: the note stands in for the claim
    // button.
    ShowObject(comeBackTomorrowObject, purchased && !claimed && !claimable);
    ShowObject(claimedObject, claimed);
    RefreshPrice();
    RefreshDays(purchased, shownDay_);
    RefreshNextDayTime();
    if (purchaseDayText)
        purchaseDayText->SetText(
            TextUtility::GetI2Format(kPurchaseForDaysTerm, DeluxeStarterPackService::TotalDays()));
}

void UIPopupDeluxeStarterPack::RefreshPrice() {
    const auto& lookUpPrice = GameEventBus::GetProductPriceByProductCategory;
    const std::string price = lookUpPrice ? lookUpPrice(DeluxeStarterPackService::Category()) : std::string();
    // Without a price from the store the text keeps what it already shows.
    if (!price.empty() && costText) costText->SetText(price);
    if (discountPercentText)
        PurchasePriceText::ShowDiscountBadge(*discountPercentText.Get(), DeluxeStarterPackService::Product());
}

void UIPopupDeluxeStarterPack::RefreshDays(bool purchased, int shownDay) {
    using State = DeluxeStarterPackDayView::State;
    const int total = DeluxeStarterPackService::TotalDays();
    const RewardItemSO* rewards = rewardItemSO();
    for (size_t index = 0; index < dayViews.size(); ++index) {
        DeluxeStarterPackDayView* view = dayViews[index].Get();
        if (view == nullptr) continue;
        const int day = static_cast<int>(index) + 1;
        // Tiles beyond the schedule are hidden: with 5 days and 7 tiles, the tiles at index 5 and
        // 6 go.
        view->gameObject()->SetActive(day <= total);
        if (day > total) continue;
        State state = State::Locked;
        if (purchased && DeluxeStarterPackService::IsDayClaimed(day)) {
            state = State::Claimed;
        } else if (DeluxeStarterPackService::CanClaimDay(day)) {
            state = State::Claimable;
        }
        view->Setup(day, DeluxeStarterPackService::GetDayRewards(day), rewards, state);
        view->SetSelected(day == shownDay);
    }
}

void UIPopupDeluxeStarterPack::RefreshNextDayTime() {
    if (!nextDayTimeText) return;
    // Before the first Refresh shownDay_ is 0, and before purchase the service answers 0; either
    // way the remaining time is negative and the text hides.
    const int64_t end = shownDay_ >= 1 ? DeluxeStarterPackService::GetUnlockUtcSeconds(shownDay_) : 0;
    const int64_t remaining = end - TimeService::NowSeconds();
    nextDayTimeText->gameObject()->SetActive(remaining > 0);
    if (remaining <= 0) return;
    // The last 24 hours, the exact 86400 seconds included, show a running countdown; longer waits
    // show whole days.
    if (remaining <= kDaySeconds) {
        const std::string left = TimeService::TimeRemaining(end);
        nextDayTimeText->SetText(nextDayTimeTerm.empty() ? left
                                                         : TextUtility::GetI2Format(nextDayTimeTerm, left));
        return;
    }
    // Rounds up, so a started day counts: 90000 seconds left give (90000 + 86399) / 86400 = 2.
    const int64_t days = (remaining + kDaySeconds - 1) / kDaySeconds;
    // A lookup that returns the term itself counts as having no translation.
    const bool translated = !daysLeftTerm.empty() && TextUtility::GetI2(daysLeftTerm) != daysLeftTerm;
    nextDayTimeText->SetText(translated ? TextUtility::GetI2Format(daysLeftTerm, days)
                                        : engine::Format("{0}d", days));
}

// Only sends the request; the popup changes when the service reports the purchase through
// OnChanged.
void UIPopupDeluxeStarterPack::Buy() {
    const std::optional<IAPProduct> product = DeluxeStarterPackService::Product();
    if (!product || product->ProductID.empty() || DeluxeStarterPackService::IsPurchased()) return;
    GameEventBus::OnBuyProduct.Invoke(product->ProductID, kBuyPlacement);
}

// TryClaimDay raises OnChanged before it grants the rewards, so Refresh has already moved the view
// on when the reward popup opens. A refused claim changes nothing, so its result is dropped.
void UIPopupDeluxeStarterPack::ClaimSelected() {
    (void)DeluxeStarterPackService::TryClaimDay(ResolveSelectedDay());
}

// The object is switched on first, because the player may sit beneath it.
void UIPopupDeluxeStarterPack::OpenPreview() {
    if (previewObject) previewObject->SetActive(true);
    if (!previewVideo) return;
    previewVideo->isLooping = true;
    // Stop, clear and rewind come before Play, so a second opening starts at the first frame and
    // not on the picture left from the last one.
    previewVideo->Stop();
    ClearVideoTexture(previewVideo->targetTexture());
    previewVideo->SetTime(0.0);
    previewVideo->Play();
}

// Also runs on each showing of the layer, so it must work when no preview is open.
void UIPopupDeluxeStarterPack::ClosePreview() {
    if (previewVideo) previewVideo->Stop();
    if (previewObject) previewObject->SetActive(false);
}

void UIPopupDeluxeStarterPack::ClearVideoTexture(engine::RenderTexture* texture) {
    if (texture == nullptr) return;
    // The active target is shared state: later drawing would land in the video texture if it were
    // not put back.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(texture);
    texture->Clear();
    engine::RenderTexture::SetActive(previous);
}

}  // namespace game
