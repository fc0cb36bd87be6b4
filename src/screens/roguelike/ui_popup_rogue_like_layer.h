#pragma once

// The level-up offer popup: a class whose operations live in three files.
//   ui_popup_rogue_like_layer.cpp       life, offer set-up, picks, applying the cards, closing, counter texts
//   ui_popup_rogue_like_layer_paid.cpp  reroll and claim all: ads, gems and their buttons
//   ui_popup_rogue_like_layer_anim.cpp  the card animations

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "roguelike/roguelike_card.h"
#include "roguelike/roguelike_offer_popup.h"
#include "screens/roguelike/card_animation_config.h"
#include "screens/roguelike/card_slot_item.h"
#include "ui/layers/layer_base.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class AnimShowPopup;
class PlayerControl;

// The screen on which the player picks level-up cards while the run is paused. The offer flow lays an
// offer out (SetupOffer); the cards fly in from the HUD's attack-stats display, the player picks one or
// several, rerolls or claims all (a rewarded ad while the run's allowance lasts, gems afterwards), and
// every road out closes the popup and resumes the run. offerVersion moves with every set-up and every end
// of an offer; each animation and each ad callback carries the version it started with and stops, or does
// nothing, once it differs.
//
// The card slots are the nodes named "CardSlot0", "CardSlot1", ... found on Awake when cardSlots is
// empty: each slot's card rectangle is its child "Card" (resting where the layout put it), and its views
// are the UIStatUpgradeItem and UISkillUpgradeItem below it. Every other reference is optional; a step
// whose reference is missing is skipped. Main thread only.
class UIPopupRogueLikeLayer : public LayerBase, public RoguelikeOfferPopup {
public:
    UIPopupRogueLikeLayer() : LayerBase(LayerType::PopupRogueLikeLayer) {}
    // The copy takes the configuration and starts without an offer; it becomes the active instance.
    UIPopupRogueLikeLayer(const UIPopupRogueLikeLayer& other);
    UIPopupRogueLikeLayer& operator=(const UIPopupRogueLikeLayer&) = delete;
    ~UIPopupRogueLikeLayer() override;

    // The popup created last, while it lives.
    static UIPopupRogueLikeLayer* ActiveInstance();

    std::vector<CardSlotItem> cardSlots;
    CardAnimationConfig cardAnimation;
    // When set, the cards wait for its completion before they fly in.
    engine::ObjectLink<AnimShowPopup> popupShowAnimation;
    engine::ObjectLink<engine::GameObject> rewardedActionsGroup;
    engine::ObjectLink<engine::Button> rerollButton;
    engine::ObjectLink<engine::Button> claimAllButton;
    engine::ObjectLink<engine::Text> rerollAdsAmountText;
    engine::ObjectLink<engine::Text> claimAllAdsAmountText;
    engine::ObjectLink<engine::GameObject> rerollIconAds;
    engine::ObjectLink<engine::GameObject> rerollIconGem;
    engine::ObjectLink<engine::GameObject> rerollAdsAmountRoot;
    engine::ObjectLink<engine::Text> rerollGemCostText;
    engine::ObjectLink<engine::GameObject> claimAllAdsAmountRoot;
    engine::ObjectLink<engine::GameObject> claimAllIconAds;
    engine::ObjectLink<engine::GameObject> claimAllIconGem;
    engine::ObjectLink<engine::Text> claimAllGemCostText;
    // The pick counter, shown when an offer asks for more than one pick.
    engine::ObjectLink<engine::Text> selectedCardsText;
    std::string selectedCardsTerm = "select_card";
    // The round counter of multi-round offers.
    engine::ObjectLink<engine::Text> roundText;
    std::string roundTerm = "round_card";

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("cardAnimation", self.cardAnimation);
        v.Member("popupShowAnimation", self.popupShowAnimation);
        v.Member("rewardedActionsGroup", self.rewardedActionsGroup);
        v.Member("rerollButton", self.rerollButton);
        v.Member("claimAllButton", self.claimAllButton);
        v.Member("rerollAdsAmountText", self.rerollAdsAmountText);
        v.Member("claimAllAdsAmountText", self.claimAllAdsAmountText);
        v.Member("rerollIconAds", self.rerollIconAds);
        v.Member("rerollIconGem", self.rerollIconGem);
        v.Member("rerollAdsAmountRoot", self.rerollAdsAmountRoot);
        v.Member("rerollGemCostText", self.rerollGemCostText);
        v.Member("claimAllAdsAmountRoot", self.claimAllAdsAmountRoot);
        v.Member("claimAllIconAds", self.claimAllIconAds);
        v.Member("claimAllIconGem", self.claimAllIconGem);
        v.Member("claimAllGemCostText", self.claimAllGemCostText);
        v.Member("selectedCardsText", self.selectedCardsText);
        v.Member("selectedCardsTerm", self.selectedCardsTerm);
        v.Member("roundText", self.roundText);
        v.Member("roundTerm", self.roundTerm);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

    void InitData() override;
    void ShowLayerAsync() override;
    void CloseLayerAsync(bool force) override;

    // The offer flow.
    // A missing or empty list is ignored. picksPerOffer is clamped to 1 .. cards; a round number is kept
    // (clamped to 1 .. totalRounds) only when totalRounds is at least 1.
    void SetupOffer(const std::vector<RoguelikeCard>& cards, int picksPerOffer, int roundNumber,
                    int totalRounds) override;
    void CancelOffer() override;

    // Queries.
    bool HasActiveOffer() const override;
    int PicksPerOffer() const override { return picksPerOffer_; }
    int CurrentPicksCount() const override { return static_cast<int>(pickedIndices_.size()); }
    bool IsReadyForSelection() const override;
    const std::vector<RoguelikeCard>& CurrentOfferCards() const override { return currentOfferCards_; }
    std::set<int> GetPickedIndicesSet() const override;
    bool IsActiveInScene() const override;
    int RoundNumber() const { return roundNumber_; }
    int TotalRounds() const { return totalRounds_; }
    int OfferVersion() const { return offerVersion_; }
    // The frame of the last set-up.
    int64_t OfferSetupFrame() const { return offerSetupFrame_; }

    // Picks.
    void RequestCardSelection(int selectedIndex) override;
    void ReleaseCardSelection(int selectedIndex);
    void RefreshCardButtonsInteractable();
    // Closes the offer, then applies the picked cards in pick order when the hero has statistics.
    void ApplySelection();
    // What a card does to the hero; a new skill needs an empty skill slot.
    static void ApplyOfferCard(const RoguelikeCard& card, PlayerControl& player);
    // The end of claim all.
    void CompleteSelection();
    void InvalidateCurrentOffer();

    // Reroll and claim all.
    // The run allows them: a run mode that opens rewarded actions.
    static bool IsGameplayCanOpenRewardedAction();
    static bool IsRerollUnlocked();
    static bool IsClaimAllUnlocked();
    static bool IsRewardedAdAvailable(int used, int limit) { return used < limit && limit > 0; }
    // An ad is left or the gem price is above 0.
    static bool CanReroll();
    static bool CanClaimAll();
    void OnRerollButtonClicked();
    void OnClaimAllButtonClicked();
    void OnRerollAdRewarded(int version);
    void OnClaimAllAdRewarded(int version);
    void OnRewardedAdClosed(int version);
    // A fresh offer is drawn first; the price is spent only for a drawn offer.
    void RerollWithGem();
    void ClaimAllWithGem();
    static bool HasEnoughGem(int price);
    // An amount below 1 succeeds without spending. Does not save.
    static bool TrySpendGem(int amount);
    // The in-run shop when it is unlocked, else the "not enough gems" notice; the offer stays open.
    static void OpenShopForGem();
    void RefreshRewardedAdButtons();
    static void SetPaymentIcons(engine::GameObject* adIcon, engine::GameObject* gemIcon,
                                engine::GameObject* adsLeftRoot, engine::Text* priceText, bool adLeft,
                                int gemPrice);

    // Counter texts.
    void RefreshSelectedCardsText();
    void RefreshRoundText();
    // "current/total" alone for an empty term, else the term's text with it as its one argument.
    static std::string FormatCounter(const std::string& term, int current, int total);

    // Card animations.
    void StartCardAppearAnimation();
    void StopCardAppearAnimation();
    // Hides the shown cards at their spawn points.
    void PrepareCardsForAppearAnimation();
    void StartPickScaleAnimation(int slotIndex, bool picked);
    void StopPickScaleAnimation();
    // Claim all, once paid.
    void StartClaimAllAnimation();
    // Every card rectangle at its resting position with scale 1.
    void ResetCardTransformsToDestination();
    void OnPopupEntranceAnimationComplete();
    engine::RectTransform* GetCardRectTransform(int slotIndex) const;
    // The card's anchored position that puts its pivot on the HUD's attack-stats display, raised by the
    // offset; the fallback without a HUD display or a parent rectangle.
    engine::Vector2 GetCardSpawnPosition(engine::RectTransform* card, engine::Vector2 fallback) const;
    // t clamped to 0 .. 1 (NaN as 1), then the curve's value there; t itself for a curve without keys.
    static float EvaluateCurve(const engine::AnimationCurve& curve, float t);
    // The popup's canvas group alpha; 1 without one.
    float PopupOpacity() const;
    void SetPopupOpacity(float alpha);
    bool IsAppearAnimating() const { return isAppearAnimating_; }
    bool IsPickScaleAnimating() const { return isPickScaleAnimating_; }
    bool IsSelectionLocked() const { return isSelectionLocked_; }
    bool IsAwaitingRewardedAd() const { return isAwaitingRewardedAd_; }
    bool IsEntranceComplete() const { return isEntranceComplete_; }

private:
    using RoutineHandle = std::shared_ptr<engine::CancellationTokenSource>;

    // Nothing for a missing object.
    static void SetObjectShown(engine::GameObject* object, bool shown);
    // Binds the views and buttons of a live popup.
    void FindCardSlots();
    void BindSlotViews();
    void BindButtons(bool bind);
    void SubscribeRefreshEvents(bool subscribe);
    void BindOfferCard(const CardSlotItem& slot, const RoguelikeCard& card) const;
    bool IsCardInputBlocked() const;
    void RequestRewardedAd(const char* placement, bool claimAll);
    void ClearRewardedAdWait(int version);
    // Applies at once the claim-all cards not yet applied (the offer ends while they fly).
    void ApplyPendingClaimAllCards();
    void ApplyClaimAllCard(int cardIndex, PlayerControl* hero);

    static RoutineHandle NewRoutine();
    static void StopRoutine(RoutineHandle& routine);
    void ClearRoutine(RoutineHandle& routine, const RoutineHandle& own);
    engine::Task<bool> AnimateCardPosition(engine::Ref<engine::RectTransform> card, engine::Vector2 start,
                                           engine::Vector2 destination, float duration,
                                           const engine::AnimationCurve* curve, int version,
                                           engine::CancellationToken token);
    engine::Task<> PlayCardsAppearAnimation(int version, RoutineHandle routine);
    engine::Task<> PlayPickScaleAnimation(int version, int slotIndex, bool picked, RoutineHandle routine);
    void StartCardSelectionAnimation();
    engine::Task<> PlayCardSelectionAnimation(int version, RoutineHandle routine);
    void UpdateSelectedCardScale(engine::RectTransform* card, float elapsed, float up, float back,
                                 float startScale) const;
    void UpdateUnselectedCardsScale(float elapsed, float down) const;
    engine::Task<bool> AnimateSelectedCardsExit(int version, engine::CancellationToken token);
    engine::Task<> PlayClaimAllAnimation(int version, RoutineHandle routine);

    bool isOfferInvalidated_ = true;
    int picksPerOffer_ = 1;
    int roundNumber_ = 0;
    int totalRounds_ = 0;
    std::vector<RoguelikeCard> currentOfferCards_;
    std::vector<int> pickedIndices_;
    std::vector<RoguelikeCard> cardsToApply_;
    // Indices into cardsToApply_ of the claim-all cards still to apply, in landing order.
    std::vector<int> claimAllPending_;
    int offerVersion_ = 0;
    int64_t offerSetupFrame_ = 0;
    bool isAwaitingRewardedAd_ = false;
    bool isAppearAnimating_ = false;
    bool isSelectionLocked_ = false;
    bool isPickScaleAnimating_ = false;
    bool isEntranceComplete_ = false;
    bool buttonsBound_ = false;
    bool eventsSubscribed_ = false;
    RoutineHandle appearRoutine_;
    RoutineHandle selectionRoutine_;
    RoutineHandle pickScaleRoutine_;
    // Working lists of the animations, refilled in place.
    std::vector<engine::Vector2> exitStartPositions_;
    std::vector<engine::Vector2> exitTargetPositions_;
    std::vector<float> pickStartScales_;
};

}  // namespace game
