// The offer popup's life, offer set-up, picks, the application of the picked cards, closing and the
// counter texts.
//
// Sections:
//   Life           creation, copies, destruction, the layer operations
//   Offer set-up   SetupOffer and the card views
//   Picks          RequestCardSelection, ReleaseCardSelection, the card buttons
//   Applying       ApplySelection, ApplyOfferCard, claim-all cards
//   Closing        CancelOffer, InvalidateCurrentOffer, CloseLayerAsync
//   Counter texts

#include "screens/roguelike/ui_popup_rogue_like_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>
#include <variant>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "core/utils/gp_utitlities.h"
#include "engine/delegate.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "roguelike/roguelike_card_effects.h"
#include "roguelike/roguelike_system.h"
#include "run/gameplay_manager.h"
#include "screens/roguelike/ui_skill_upgrade_item.h"
#include "screens/roguelike/ui_stat_upgrade_item.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/animations/anim_show_popup.h"

namespace game {

namespace {

// Node looked up below each slot when the slots are found by name; its rectangle is the part that
// moves and scales, not the slot's own.
constexpr const char* kOfferCardRectName = "Card";

// Folds the two failures, no hero and a hero without stats, into one null result for the callers
// to test.
CombatStats* OfferHeroStats(PlayerControl* hero) {
    return hero != nullptr ? hero->GetCombatStats() : nullptr;
}

}  // namespace

// --- Life ---

UIPopupRogueLikeLayer::UIPopupRogueLikeLayer(const UIPopupRogueLikeLayer& other)
    : LayerBase(other),
      RoguelikeOfferPopup(),
      cardSlots(other.cardSlots),
      cardAnimation(other.cardAnimation),
      popupShowAnimation(other.popupShowAnimation),
      rewardedActionsGroup(other.rewardedActionsGroup),
      rerollButton(other.rerollButton),
      claimAllButton(other.claimAllButton),
      rerollAdsAmountText(other.rerollAdsAmountText),
      claimAllAdsAmountText(other.claimAllAdsAmountText),
      rerollIconAds(other.rerollIconAds),
      rerollIconGem(other.rerollIconGem),
      rerollAdsAmountRoot(other.rerollAdsAmountRoot),
      rerollGemCostText(other.rerollGemCostText),
      claimAllAdsAmountRoot(other.claimAllAdsAmountRoot),
      claimAllIconAds(other.claimAllIconAds),
      claimAllIconGem(other.claimAllIconGem),
      claimAllGemCostText(other.claimAllGemCostText),
      selectedCardsText(other.selectedCardsText),
      selectedCardsTerm(other.selectedCardsTerm),
      roundText(other.roundText),
      roundTerm(other.roundTerm) {}

UIPopupRogueLikeLayer::~UIPopupRogueLikeLayer() = default;

// Calls SetActive only on a real change, so repeated refreshes do not switch an object that is
// already in the wanted state. A null object is ignored.
void UIPopupRogueLikeLayer::SetObjectShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

// Null both when no popup is active and when the active one is of another type, since the cast
// yields null in either case.
UIPopupRogueLikeLayer* UIPopupRogueLikeLayer::ActiveInstance() {
    return dynamic_cast<UIPopupRogueLikeLayer*>(RoguelikeOfferPopup::ActiveInstance());
}

// The slots must be known before their views are bound and their cards are put in place.
// SetupOffer may already have filled the list, and then it is kept: a second search would append
// every slot again.
void UIPopupRogueLikeLayer::Awake() {
    BecomeActiveInstance();
    if (cardSlots.empty()) FindCardSlots();
    BindButtons(true);
    SubscribeRefreshEvents(true);
    BindSlotViews();
    ResetCardTransformsToDestination();
    RefreshCardButtonsInteractable();
    RefreshRewardedAdButtons();
    RefreshSelectedCardsText();
}

// Stops the three routines along with the flags that block card input, and unhooks the events and
// buttons, so none of them calls into a destroyed popup.
void UIPopupRogueLikeLayer::OnDestroy() {
    SubscribeRefreshEvents(false);
    StopRoutine(appearRoutine_);
    StopRoutine(pickScaleRoutine_);
    StopRoutine(selectionRoutine_);
    isAppearAnimating_ = false;
    isPickScaleAnimating_ = false;
    BindButtons(false);
}

// The copy constructor copied references that still point at the source popup's objects. Each is
// swapped here for its counterpart in the clone; the terms are plain strings and the rest
// positions plain values, so they need no remapping.
void UIPopupRogueLikeLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    for (CardSlotItem& slot : cardSlots) {
        slot.slotRoot = clones.Remap(slot.slotRoot);
        slot.slotRectTransform = clones.Remap(slot.slotRectTransform);
        slot.statUpgradeView = clones.Remap(slot.statUpgradeView);
        slot.skillUpgradeView = clones.Remap(slot.skillUpgradeView);
    }
    popupShowAnimation.Remap(clones);
    rewardedActionsGroup.Remap(clones);
    rerollButton.Remap(clones);
    claimAllButton.Remap(clones);
    rerollAdsAmountText.Remap(clones);
    claimAllAdsAmountText.Remap(clones);
    rerollIconAds.Remap(clones);
    rerollIconGem.Remap(clones);
    rerollAdsAmountRoot.Remap(clones);
    rerollGemCostText.Remap(clones);
    claimAllAdsAmountRoot.Remap(clones);
    claimAllIconAds.Remap(clones);
    claimAllIconGem.Remap(clones);
    claimAllGemCostText.Remap(clones);
    selectedCardsText.Remap(clones);
    roundText.Remap(clones);
}

// Slots are numbered from 0 without gaps, as the first missing name ends the search: with
// CardSlot0, CardSlot1 and CardSlot3 only two slots are found. It appends to cardSlots, so callers
// run it only while the list is empty.
void UIPopupRogueLikeLayer::FindCardSlots() {
    for (int index = 0;; ++index) {
        engine::Transform* slot = transform()->FindDescendant(fmt::format("CardSlot{}", index));
        if (slot == nullptr) break;
        CardSlotItem item;
        item.slotRoot = slot->gameObject();
        if (engine::Transform* card = slot->FindDescendant(kOfferCardRectName))
            item.slotRectTransform = card->gameObject()->GetComponent<engine::RectTransform>();
        // The card's position at this moment becomes its resting place, so the search has to run
        // before any flight moves the card. Without a rectangle it stays at zero.
        if (engine::RectTransform* rect = item.slotRectTransform.Get())
            item.targetAnchoredPosition = rect->anchoredPosition();
        // Hidden objects are searched as well, because one of the slot's two views is normally
        // hidden.
        item.statUpgradeView = slot->gameObject()->GetComponentInChildren<UIStatUpgradeItem>(true);
        item.skillUpgradeView = slot->gameObject()->GetComponentInChildren<UISkillUpgradeItem>(true);
        cardSlots.push_back(item);
    }
    if (cardSlots.empty())
        engine::Log::Error("UIPopupRogueLikeLayer: no node is named \"CardSlot0\"; no card shows");
}

// Both views of a slot get the same index. It is also the index of the card in currentOfferCards_,
// since SetupOffer lays card i into slot i.
void UIPopupRogueLikeLayer::BindSlotViews() {
    for (size_t index = 0; index < cardSlots.size(); ++index) {
        const CardSlotItem& slot = cardSlots[index];
        if (UIStatUpgradeItem* view = slot.statUpgradeView.Get())
            view->ConfigureRogueLikeSelection(this, static_cast<int>(index));
        if (UISkillUpgradeItem* view = slot.skillUpgradeView.Get())
            view->ConfigureRogueLikeSelection(this, static_cast<int>(index));
    }
}

void UIPopupRogueLikeLayer::BindButtons(bool bind) {
    // Asking for the current state does nothing, so listeners are neither added twice nor removed
    // without having been added.
    if (bind == buttonsBound_) return;
    buttonsBound_ = bind;
    // The delegates are built anew on each call; removal relies on one bound to the same method
    // and object being equal to the one added earlier.
    const auto reroll = engine::Delegate<>::Bind<&UIPopupRogueLikeLayer::OnRerollButtonClicked>(this);
    const auto claimAll = engine::Delegate<>::Bind<&UIPopupRogueLikeLayer::OnClaimAllButtonClicked>(this);
    const auto entrance =
        engine::Delegate<>::Bind<&UIPopupRogueLikeLayer::OnPopupEntranceAnimationComplete>(this);
    if (bind) {
        if (engine::Button* button = rerollButton.Get()) button->onClick().AddListener(reroll);
        if (engine::Button* button = claimAllButton.Get()) button->onClick().AddListener(claimAll);
        if (AnimShowPopup* show = popupShowAnimation.Get()) show->OnCompleteAnim.AddListener(entrance);
    } else {
        if (engine::Button* button = rerollButton.Get()) button->onClick().RemoveListener(reroll);
        if (engine::Button* button = claimAllButton.Get()) button->onClick().RemoveListener(claimAll);
        if (AnimShowPopup* show = popupShowAnimation.Get()) show->OnCompleteAnim.RemoveListener(entrance);
    }
}

void UIPopupRogueLikeLayer::SubscribeRefreshEvents(bool subscribe) {
    // The flag keeps one subscription per event however often this is called; a second one would
    // refresh the buttons twice per change and outlive a single removal.
    if (subscribe == eventsSubscribed_) return;
    eventsSubscribed_ = subscribe;
    const auto refresh = engine::Delegate<>::Bind<&UIPopupRogueLikeLayer::RefreshRewardedAdButtons>(this);
    if (subscribe) {
        GameEventManager::OnProgressionFeatureAccessChanged += refresh;
        GameEventBus::OnGemChange += refresh;
    } else {
        GameEventManager::OnProgressionFeatureAccessChanged -= refresh;
        GameEventBus::OnGemChange -= refresh;
    }
}

void UIPopupRogueLikeLayer::InitData() {
    LayerBase::InitData();
    RefreshRewardedAdButtons();
}

void UIPopupRogueLikeLayer::ShowLayerAsync() {
    // Without an entrance animation the entrance counts as complete at once, and the cards start
    // flying below. Otherwise the flag stays false, and SetupOffer prepares the cards for a later
    // flight instead of starting it.
    isEntranceComplete_ = !popupShowAnimation;
    LayerBase::ShowLayerAsync();
    if (isEntranceComplete_) StartCardAppearAnimation();
    RefreshRewardedAdButtons();
}

// --- Offer set-up ---

void UIPopupRogueLikeLayer::SetupOffer(const std::vector<RoguelikeCard>& cards, int picksPerOffer,
                                       int roundNumber, int totalRounds) {
    // An empty offer changes nothing: the offer already laid out, with its picks, stays in force.
    if (cards.empty()) return;
    // A layer manager lays the first offer out before the popup wakes.
    if (cardSlots.empty()) FindCardSlots();
    const int cardCount = static_cast<int>(cards.size());
    // The selection completes only when the number of picks reaches this value, so it may not
    // exceed the number of cards: 5 picks from 3 cards become 3, and 0 becomes 1.
    const int picks = std::clamp(picksPerOffer, 1, cardCount);
    const int rounds = std::max(0, totalRounds);
    // With no rounds the round is 0, which also avoids a clamp whose upper bound lies below its
    // lower one. Otherwise it is held in range: round 5 of 3 becomes 3.
    const int round = totalRounds < 1 ? 0 : std::clamp(roundNumber, 1, rounds);
    // The copy first: cards may be this popup's own list.
    std::vector<RoguelikeCard> offered = cards;

    // Running card motions belong to the previous offer and are stopped before its state is
    // replaced.
    StopCardAppearAnimation();
    StopPickScaleAnimation();
    // Must run before cardsToApply_ is cleared below, because the pending entries are indices into
    // that list.
    ApplyPendingClaimAllCards();
    picksPerOffer_ = picks;
    roundNumber_ = round;
    totalRounds_ = rounds;
    isOfferInvalidated_ = false;
    // InvalidateCurrentOffer advances this too, so a version remembered earlier no longer matches
    // once the offer has been replaced or closed.
    ++offerVersion_;
    offerSetupFrame_ = engine::Time::frameCount();
    pickedIndices_.clear();
    cardsToApply_.clear();
    isSelectionLocked_ = false;
    currentOfferCards_ = std::move(offered);
    // The texts show only for an active offer, so they are refreshed after the invalidated flag,
    // the list and the picks are set.
    RefreshSelectedCardsText();

    // With 2 cards and 3 slots the third slot is hidden; with 4 cards and 3 slots all three show
    // and the fourth card is only reported in the log.
    const size_t shown = std::min(currentOfferCards_.size(), cardSlots.size());
    for (size_t index = 0; index < cardSlots.size(); ++index) {
        const CardSlotItem& slot = cardSlots[index];
        if (!slot.slotRoot) continue;
        if (index >= shown) {
            SetObjectShown(slot.slotRoot.Get(), false);
            continue;
        }
        SetObjectShown(slot.slotRoot.Get(), true);
        BindOfferCard(slot, currentOfferCards_[index]);
    }
    if (currentOfferCards_.size() > cardSlots.size())
        engine::Log::Error("UIPopupRogueLikeLayer: {} cards for {} slots; the surplus is not shown",
                           currentOfferCards_.size(), cardSlots.size());

    // Puts the cards back in place first, as a stopped animation may have left them moved or
    // scaled.
    ResetCardTransformsToDestination();
    if (!isEntranceComplete_) PrepareCardsForAppearAnimation();
    RefreshCardButtonsInteractable();
    RefreshRewardedAdButtons();
    // The flight starts here only when the popup is already on screen with its entrance over, as
    // when an offer is replaced while the popup is open. For a popup not yet shown, ShowLayerAsync
    // or the end of the entrance animation takes this on.
    const engine::Canvas* layerCanvas = canvas();
    if (gameObject()->activeInHierarchy() && layerCanvas != nullptr && layerCanvas->enabled() &&
        isEntranceComplete_)
        StartCardAppearAnimation();
}

void UIPopupRogueLikeLayer::BindOfferCard(const CardSlotItem& slot, const RoguelikeCard& card) const {
    UIStatUpgradeItem* statView = slot.statUpgradeView.Get();
    UISkillUpgradeItem* skillView = slot.skillUpgradeView.Get();
    std::visit(
        [&](const auto& data) {
            using Card = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<Card, HeroStatCardData>) {
                if (statView != nullptr) {
                    SetObjectShown(statView->gameObject(), true);
                    // The address points into the variant held by currentOfferCards_, so it is
                    // valid only until that list is replaced or cleared.
                    statView->SetData(&data);
                }
                if (skillView != nullptr) SetObjectShown(skillView->gameObject(), false);
            } else {
                // New skills and skill upgrades share this branch and the skill view; SetData
                // receives the concrete card type in each case.
                if (skillView != nullptr) {
                    SetObjectShown(skillView->gameObject(), true);
                    skillView->SetData(&data);
                }
                if (statView != nullptr) SetObjectShown(statView->gameObject(), false);
            }
        },
        card);
}

// The flag and the list are tested together: a popup that has had no offer has an empty list, and
// a closed offer has both the flag set and the list cleared.
bool UIPopupRogueLikeLayer::HasActiveOffer() const {
    return !isOfferInvalidated_ && !currentOfferCards_.empty();
}

bool UIPopupRogueLikeLayer::IsReadyForSelection() const {
    return HasActiveOffer() && !IsCardInputBlocked();
}

// Any one of these states blocks the cards: the appearing flight, a completed selection, a
// rewarded ad being awaited, or a pick still scaling. Code that changes one of them should call
// RefreshCardButtonsInteractable for the buttons to follow.
bool UIPopupRogueLikeLayer::IsCardInputBlocked() const {
    return isAppearAnimating_ || isSelectionLocked_ || isAwaitingRewardedAd_ || isPickScaleAnimating_;
}

// The set is sorted and loses the order of picking, which pickedIndices_ keeps and ApplySelection
// uses.
std::set<int> UIPopupRogueLikeLayer::GetPickedIndicesSet() const {
    return {pickedIndices_.begin(), pickedIndices_.end()};
}

bool UIPopupRogueLikeLayer::IsActiveInScene() const {
    return gameObject() != nullptr && gameObject()->activeInHierarchy();
}

// --- Picks ---

void UIPopupRogueLikeLayer::RequestCardSelection(int selectedIndex) {
    if (!IsReadyForSelection() || selectedIndex < 0 ||
        selectedIndex >= static_cast<int>(currentOfferCards_.size()))
        return;
    // A second press on a picked card takes the pick back when several picks are allowed. With a
    // single pick it is ignored, as that pick has already completed the selection.
    if (std::ranges::find(pickedIndices_, selectedIndex) != pickedIndices_.end()) {
        if (picksPerOffer_ > 1) ReleaseCardSelection(selectedIndex);
        return;
    }
    // A surplus card has a valid index in the offer but no slot, so it cannot be picked.
    if (selectedIndex >= static_cast<int>(cardSlots.size())) return;
    const CardSlotItem& slot = cardSlots[static_cast<size_t>(selectedIndex)];
    if (!slot.slotRoot || !slot.slotRoot->activeSelf() || !slot.slotRectTransform) return;

    // The pick is recorded before the count is compared. With 2 picks per offer the first press
    // gives 1 and only scales the card; the second gives 2 and goes on to lock the selection.
    pickedIndices_.push_back(selectedIndex);
    RefreshSelectedCardsText();
    if (CurrentPicksCount() < picksPerOffer_) {
        StartPickScaleAnimation(selectedIndex, true);
        return;
    }
    // Set before the refreshes, since they read it through IsCardInputBlocked; the other way round
    // the buttons would stay pressable during the selection animation.
    isSelectionLocked_ = true;
    RefreshCardButtonsInteractable();
    RefreshRewardedAdButtons();
    StartCardSelectionAnimation();
}

void UIPopupRogueLikeLayer::ReleaseCardSelection(int selectedIndex) {
    const auto picked = std::ranges::find(pickedIndices_, selectedIndex);
    if (picked == pickedIndices_.end()) return;
    // Erasing keeps the order of the other picks: after picks 2, 0, 1, releasing 0 leaves 2, 1.
    pickedIndices_.erase(picked);
    RefreshSelectedCardsText();
    StartPickScaleAnimation(selectedIndex, false);
}

void UIPopupRogueLikeLayer::RefreshCardButtonsInteractable() {
    const bool blocked = !HasActiveOffer() || IsCardInputBlocked();
    for (size_t index = 0; index < cardSlots.size(); ++index) {
        const CardSlotItem& slot = cardSlots[index];
        if (!slot.slotRoot) continue;
        bool interactable = !blocked && slot.slotRoot->activeSelf();
        // With a single pick the picked card's own button goes off. With several it stays on,
        // because pressing it again is how the pick is released.
        if (interactable && picksPerOffer_ <= 1)
            interactable = std::ranges::find(pickedIndices_, static_cast<int>(index)) == pickedIndices_.end();
        // Both views are set, including the hidden one, so the state is right whichever of them
        // shows next.
        if (UIStatUpgradeItem* view = slot.statUpgradeView.Get())
            view->SetSelectionInteractable(interactable);
        if (UISkillUpgradeItem* view = slot.skillUpgradeView.Get())
            view->SetSelectionInteractable(interactable);
    }
}

// --- Applying ---

void UIPopupRogueLikeLayer::ApplySelection() {
    // The picked cards are copied out in the order of picking, because CancelOffer below clears
    // currentOfferCards_.
    cardsToApply_.clear();
    for (int index : pickedIndices_) {
        if (index >= 0 && index < static_cast<int>(currentOfferCards_.size()))
            cardsToApply_.push_back(currentOfferCards_[static_cast<size_t>(index)]);
    }
    engine::Ref<PlayerControl> hero = GP_Utitlities::GetPlayerControl();
    // The offer is closed before the cards take effect, so an offer laid out while applying them
    // is not the one closed here. It is also closed when there is no hero, in which case the cards
    // have no effect.
    CancelOffer();
    if (!hero || OfferHeroStats(hero.Get()) == nullptr) return;
    // By index: applying a card may lay out the next offer, which empties the list.
    for (size_t index = 0; index < cardsToApply_.size() && hero; ++index) {
        // A copy, since a reference into the list would dangle if applying the card emptied it.
        const RoguelikeCard card = cardsToApply_[index];
        ApplyOfferCard(card, *hero);
    }
}

void UIPopupRogueLikeLayer::ApplyOfferCard(const RoguelikeCard& card, PlayerControl& player) {
    CombatStats* stats = player.GetCombatStats();
    // Tested for every kind of card, so a skill upgrade also needs a hero with stats although its
    // branch does not use them.
    if (stats == nullptr) return;
    std::visit(
        [&](const auto& data) {
            using Card = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<Card, HeroStatCardData>) {
                ApplyHeroStatUpgrade(*stats, data.UpgradeInfo());
            } else if constexpr (std::is_same_v<Card, NewSkillCardData>) {
                if (!data.SkillConfig()) return;
                const engine::Ref<RoguelikeSystem>& system = RoguelikeSystem::Instance();
                // The free slot is checked when the card is applied, not when it is picked;
                // without one the card has no effect. When there is no RoguelikeSystem the check
                // is skipped and the skill is attached.
                if (system && !system->HasEmptySkillSlot(&player)) return;
                AttachRoguelikeSkill(player, *stats, data.SkillConfig(), data.SkillName());
            } else {
                ApplySkillUpgradeCard(data);
            }
        },
        card);
}

void UIPopupRogueLikeLayer::ApplyClaimAllCard(int cardIndex, PlayerControl* hero) {
    const auto pending = std::ranges::find(claimAllPending_, cardIndex);
    if (pending == claimAllPending_.end()) return;
    // Removed before the card is applied, so each pending card counts once: applying may lay out
    // another offer, whose SetupOffer works through the pending list again. Removing it ahead of
    // the hero and range tests also lets the loop in ApplyPendingClaimAllCards end when a card
    // cannot be applied.
    claimAllPending_.erase(pending);
    if (hero == nullptr || OfferHeroStats(hero) == nullptr) return;
    if (cardIndex < 0 || cardIndex >= static_cast<int>(cardsToApply_.size())) return;
    // Copied because a new offer laid out during the call clears cardsToApply_.
    const RoguelikeCard card = cardsToApply_[static_cast<size_t>(cardIndex)];
    ApplyOfferCard(card, *hero);
}

void UIPopupRogueLikeLayer::ApplyPendingClaimAllCards() {
    // Claim all was paid for before its flights: cards still in the air are the player's all the same.
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    while (!claimAllPending_.empty()) ApplyClaimAllCard(claimAllPending_.front(), hero);
}

void UIPopupRogueLikeLayer::CompleteSelection() {
    CancelOffer();
}

// --- Closing ---

void UIPopupRogueLikeLayer::CancelOffer() {
    // Repeated calls end here, so one offer is not closed twice and gameplay is not resumed a
    // second time.
    if (!HasActiveOffer()) return;
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) {
        // The group is closed only if this popup is in it; otherwise the call would close some
        // other layer.
        if (layers->GetLastGroupShowingLayerTypes().contains(LayerType::PopupRogueLikeLayer)) {
            // The group's close reaches CloseLayerAsync; a manager that keeps its last group open does not,
            // and the offer is closed here instead so that the run never stays paused.
            layers->CloseLastLayerGroup();
            // CloseLayerAsync has already invalidated the offer and resumed gameplay, so nothing
            // is left to do.
            if (!HasActiveOffer()) return;
        }
    }
    InvalidateCurrentOffer();
    LayerBase::CloseLayerAsync(true);
    if (const engine::Ref<GameplayManager>& gameplay = GameplayManager::Instance())
        gameplay->ResumeGameplayFromRoguelikeOffer();
}

void UIPopupRogueLikeLayer::InvalidateCurrentOffer() {
    // Cards already paid for are granted first, while cardsToApply_ still holds them and before
    // the offer counts as gone.
    ApplyPendingClaimAllCards();
    isOfferInvalidated_ = true;
    currentOfferCards_.clear();
    isAwaitingRewardedAd_ = false;
    ++offerVersion_;
    // HasActiveOffer is false by now, so this hides both counters.
    RefreshSelectedCardsText();
}

void UIPopupRogueLikeLayer::CloseLayerAsync(bool force) {
    StopCardAppearAnimation();
    // Lifts the lock left by a completed selection, which would otherwise keep card input blocked.
    isSelectionLocked_ = false;
    // An offer laid out while the popup is closed then finds the entrance incomplete and has its
    // cards prepared for the flight.
    isEntranceComplete_ = false;
    // Invalidated before the base close, so CancelOffer, when it started this close through the
    // layer manager, sees on return that no offer is active.
    InvalidateCurrentOffer();
    for (const CardSlotItem& slot : cardSlots) {
        if (UIStatUpgradeItem* view = slot.statUpgradeView.Get()) view->ResetStarVfxToInitialState();
        if (UISkillUpgradeItem* view = slot.skillUpgradeView.Get()) view->ResetStarVfxToInitialState();
    }
    LayerBase::CloseLayerAsync(force);
    // Runs whether or not an offer was active, so closing the popup by another way than
    // CancelOffer also resumes the run.
    if (const engine::Ref<GameplayManager>& gameplay = GameplayManager::Instance())
        gameplay->ResumeGameplayFromRoguelikeOffer();
}

// --- Counter texts ---

void UIPopupRogueLikeLayer::RefreshSelectedCardsText() {
    if (engine::Text* text = selectedCardsText.Get()) {
        // A single pick needs no counter, as the first press completes the selection. With 3 picks
        // and one made the counter reads 1/3.
        const bool shown = HasActiveOffer() && picksPerOffer_ > 1;
        SetObjectShown(text->gameObject(), shown);
        if (shown) text->SetText(FormatCounter(selectedCardsTerm, CurrentPicksCount(), picksPerOffer_));
    }
    RefreshRoundText();
}

void UIPopupRogueLikeLayer::RefreshRoundText() {
    engine::Text* text = roundText.Get();
    if (text == nullptr) return;
    // Hidden for a single round, and for offers without rounds, where SetupOffer stores 0 for both
    // numbers.
    const bool shown = HasActiveOffer() && totalRounds_ > 1 && roundNumber_ > 0;
    SetObjectShown(text->gameObject(), shown);
    if (shown) text->SetText(FormatCounter(roundTerm, roundNumber_, totalRounds_));
}

std::string UIPopupRogueLikeLayer::FormatCounter(const std::string& term, int current, int total) {
    const std::string counter = fmt::format("{}/{}", current, total);
    // Without a term the bare counter is shown, such as "2/3". With one, the whole counter is
    // passed as a single argument, so the term needs one placeholder and not two.
    if (term.empty()) return counter;
    return TextUtility::GetI2Format(term, counter);
}

}  // namespace game
