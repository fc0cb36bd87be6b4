// The offer popup's card animations, one step per frame on unscaled time. Each routine carries the offer
// version it started with and stops at its next step once the version has moved; its cancellation
// source (the routine handle) stops it at once and is cancelled when the popup goes, so a stopped
// routine never touches the popup again.
//
// Sections:
//   Helpers        clamps, curves, spawn point, opacity, routine handles
//   Appear         the cards fly in from the HUD one after another
//   Pick scale     a picked card swells, a released one shrinks back
//   Selection      the final pulse and the exit of the picked cards
//   Claim all      every card flies to the HUD and is applied as it lands

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/utils/gp_utitlities.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "hero/player_control.h"
#include "screens/roguelike/ui_popup_rogue_like_layer.h"
#include "screens/roguelike/ui_skill_upgrade_item.h"
#include "screens/run/ui_game_play_layer.h"

namespace game {

namespace {

// 0 .. 1, NaN as 1 (std::clamp keeps NaN).
float ClampCardProgress(float t) {
    return std::isnan(t) ? 1.0f : std::clamp(t, 0.0f, 1.0f);
}

// elapsed / duration clamped; a duration of 0 or less (or NaN) is complete at once.
float CardAnimationProgress(float elapsed, float duration) {
    // The division is reached only for a positive duration: 0.15 s of 0.3 s gives 0.5, and an
    // overrun of 0.4 s is held at 1.
    return duration > 0 ? ClampCardProgress(elapsed / duration) : 1.0f;
}

// A duration content may set to anything: 0 for 0 or less and NaN.
float CardAnimationDuration(float duration) {
    return duration > 0 ? duration : 0.0f;
}

void SetCardScale(engine::RectTransform* card, float scale) {
    // One number sets the scale on all axes. The null check lets callers pass the result of
    // GetCardRectTransform straight in.
    if (card != nullptr) card->transform()->SetLocalScale(engine::Vector3{scale});
}

float CardScale(const engine::RectTransform* card) {
    // x stands for the whole scale because SetCardScale writes the axes alike. A missing card
    // reads as 1, the resting scale.
    return card != nullptr ? card->transform()->localScale().x : 1.0f;
}

}  // namespace

// --- Helpers ---

float UIPopupRogueLikeLayer::EvaluateCurve(const engine::AnimationCurve& curve, float t) {
    // Only the input is clamped. A curve whose value goes above 1 carries a card past its
    // destination, and one that ends elsewhere than 1 needs the caller to set the end state.
    const float clamped = ClampCardProgress(t);
    return curve.length() == 0 ? clamped : curve.Evaluate(clamped);
}

engine::RectTransform* UIPopupRogueLikeLayer::GetCardRectTransform(int slotIndex) const {
    // An index outside the slots gives null, so callers pass picked indices unchecked and test the
    // pointer instead.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(cardSlots.size())) return nullptr;
    return cardSlots[static_cast<size_t>(slotIndex)].slotRectTransform.Get();
}

engine::Vector2 UIPopupRogueLikeLayer::GetCardSpawnPosition(engine::RectTransform* card,
                                                            engine::Vector2 fallback) const {
    // Every failed lookup below ends in the fallback, which the callers set to the card's resting
    // position: such a card stays in place instead of flying.
    if (card == nullptr) return fallback;
    const engine::Ref<UIGamePlayLayer> hud = UIGamePlayLayer::ActiveInstance();
    const engine::RectTransform* attackStats = hud ? hud->AttackStatsRectTransform() : nullptr;
    const engine::RectTransform* parent = card->parentRect();
    if (attackStats == nullptr || parent == nullptr) return fallback;
    const std::optional<engine::Vector2> p =
        parent->ScreenPointToLocal(attackStats->LocalPointToScreen(engine::Vector2{0.0f}));
    if (!p) return fallback;
    // An anchored position counts from the anchor point, while the converted point is in the
    // parent's local space, so the anchor's place in the parent is subtracted. With a parent
    // rectangle from x -540, 1080 wide, and the HUD point at x -300, an anchor of 0.5 gives a
    // reference of 0 and a result of -300; an anchor of 0 gives -540 and 240.
    const engine::Rect area = parent->rect();
    const engine::Vector2 anchor = card->anchorMin();
    const engine::Vector2 reference{area.x + area.width * ClampCardProgress(anchor.x),
                                    area.y + area.height * ClampCardProgress(anchor.y)};
    // The offset is added after the conversion, so it is measured in the parent's units, and the
    // fallback does not get it.
    return *p - reference + engine::Vector2{0.0f, cardAnimation.spawnPositionYOffset};
}

float UIPopupRogueLikeLayer::PopupOpacity() const {
    const engine::CanvasGroup* group = canvasGroup();
    return group != nullptr ? group->alpha() : 1.0f;
}

void UIPopupRogueLikeLayer::SetPopupOpacity(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup()) group->SetAlpha(alpha);
}

void UIPopupRogueLikeLayer::ResetCardTransformsToDestination() {
    for (const CardSlotItem& slot : cardSlots) {
        engine::RectTransform* card = slot.slotRectTransform.Get();
        if (card == nullptr) continue;
        // Only position and scale are restored; whether the slot's root is shown stays as it was.
        card->SetAnchoredPosition(slot.targetAnchoredPosition);
        SetCardScale(card, 1.0f);
    }
}

UIPopupRogueLikeLayer::RoutineHandle UIPopupRogueLikeLayer::NewRoutine() {
    // Each run gets a source of its own. The member and the routine's by-value parameter share it,
    // so it lives on in the routine after the member has let go.
    return std::make_shared<engine::CancellationTokenSource>();
}

void UIPopupRogueLikeLayer::StopRoutine(RoutineHandle& routine) {
    if (!routine) return;
    // Moved out first: the routine resumes inside Cancel and must find its handle gone.
    RoutineHandle stopped = std::move(routine);
    routine.reset();
    // The local handle keeps the source alive until Cancel returns, even if the resumed routine
    // drops its own share meanwhile.
    stopped->Cancel();
}

void UIPopupRogueLikeLayer::ClearRoutine(RoutineHandle& routine, const RoutineHandle& own) {
    // A routine that ends clears the member only while it still holds that routine's own handle;
    // the handle of a newer routine stays, so that one can still be stopped.
    if (routine == own) routine.reset();
}

// Moves one card along the curve. False means the token was cancelled; true covers arrival, a
// vanished card and a changed offer alike, so a caller must compare the version itself before it
// goes on. The curve is passed by pointer and has to outlive the flight.
engine::Task<bool> UIPopupRogueLikeLayer::AnimateCardPosition(engine::Ref<engine::RectTransform> card,
                                                              engine::Vector2 start,
                                                              engine::Vector2 destination, float duration,
                                                              const engine::AnimationCurve* curve,
                                                              int version, engine::CancellationToken token) {
    float elapsed = 0;
    while (true) {
        // Looked up again at each step, since the card can be destroyed during the wait.
        engine::RectTransform* rect = card.Get();
        if (rect == nullptr) co_return true;
        // Tested before the first wait, so a duration of 0 puts the card on its destination at
        // once, and the division below is reached only with a duration above 0.
        if (!(elapsed < duration)) {
            rect->SetAnchoredPosition(destination);
            co_return true;
        }
        if (version != offerVersion_) co_return true;
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = EvaluateCurve(*curve, elapsed / duration);
        rect->SetAnchoredPosition(start + (destination - start) * t);
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        // After a cancelled wait the popup may be on its way out, so the routine leaves without
        // reading a member. The other routines do the same after their waits.
        if (!waited) co_return false;
    }
}

// --- Appear ---

void UIPopupRogueLikeLayer::StartCardAppearAnimation() {
    if (!HasActiveOffer() || !gameObject()->activeInHierarchy()) return;
    StopRoutine(appearRoutine_);
    // The handle is stored before the routine starts, so that ClearRoutine can match it even when
    // the routine ends without a single wait.
    appearRoutine_ = NewRoutine();
    PlayCardsAppearAnimation(offerVersion_, appearRoutine_).Forget();
}

void UIPopupRogueLikeLayer::StopCardAppearAnimation() {
    StopRoutine(appearRoutine_);
    // A cancelled routine returns from its wait without lowering the flag, so it is lowered here.
    isAppearAnimating_ = false;
}

void UIPopupRogueLikeLayer::PrepareCardsForAppearAnimation() {
    // The smaller count wins: three cards on four slots prepare three, and five cards on four
    // slots prepare four.
    const size_t shown = std::min(currentOfferCards_.size(), cardSlots.size());
    for (size_t index = 0; index < shown; ++index) {
        const CardSlotItem& slot = cardSlots[static_cast<size_t>(index)];
        engine::RectTransform* card = slot.slotRectTransform.Get();
        if (!slot.slotRoot || card == nullptr) continue;
        // The selection animation can leave a card shrunk or swollen, and the slots are used again
        // by the next offer.
        SetCardScale(card, 1.0f);
        card->SetAnchoredPosition(GetCardSpawnPosition(card, slot.targetAnchoredPosition));
        slot.slotRoot->SetActive(false);
    }
}

void UIPopupRogueLikeLayer::OnPopupEntranceAnimationComplete() {
    // Set even when the call below declines for want of an active offer, so the end of the
    // entrance is not lost.
    isEntranceComplete_ = true;
    StartCardAppearAnimation();
}

// Flies the cards in one at a time, each waiting for the one before it. The early returns leave
// the flag and the handle as they are; StopCardAppearAnimation clears both.
engine::Task<> UIPopupRogueLikeLayer::PlayCardsAppearAnimation(int version, RoutineHandle routine) {
    const engine::CancellationToken token = routine->Token();
    // The flag goes up before the refreshes, so that whatever they read is already current.
    isAppearAnimating_ = true;
    RefreshCardButtonsInteractable();
    RefreshRewardedAdButtons();
    PrepareCardsForAppearAnimation();
    const int count = static_cast<int>(std::min(currentOfferCards_.size(), cardSlots.size()));
    for (int index = 0; index < count; ++index) {
        if (offerVersion_ != version) co_return;
        const CardSlotItem& slot = cardSlots[static_cast<size_t>(index)];
        engine::RectTransform* card = slot.slotRectTransform.Get();
        if (!slot.slotRoot || card == nullptr) continue;
        slot.slotRoot->SetActive(true);
        if (UISkillUpgradeItem* skillView = slot.skillUpgradeView.Get()) skillView->PlayStarVfxWhenVisible();
        const engine::Vector2 target = slot.targetAnchoredPosition;
        // Worked out again for each card rather than kept from the preparation, because the HUD's
        // display may have moved while earlier cards flew.
        const engine::Vector2 spawn = GetCardSpawnPosition(card, target);
        card->SetAnchoredPosition(spawn);
        engine::Task<bool> flight = AnimateCardPosition(
            engine::Ref<engine::RectTransform>(card), spawn, target,
            CardAnimationDuration(cardAnimation.appearDuration), &cardAnimation.appearEase, version, token);
        const bool flown = co_await std::move(flight);
        if (!flown) co_return;
        if (offerVersion_ != version) co_return;
        // The pause falls between cards and not after the last. With 0.3 s per flight and 0.1 s
        // between, three cards take about 0.9 + 0.2 = 1.1 s. Unscaled time keeps it running while
        // the run is paused.
        if (index < count - 1 && cardAnimation.delayBetweenCards > 0) {
            const bool waited =
                co_await engine::Delay(cardAnimation.delayBetweenCards, engine::DelayType::Unscaled, token)
                    .SuppressCancellation();
            if (!waited) co_return;
        }
    }
    if (offerVersion_ != version) co_return;
    isAppearAnimating_ = false;
    ClearRoutine(appearRoutine_, routine);
    RefreshCardButtonsInteractable();
    RefreshRewardedAdButtons();
}

// --- Pick scale ---

void UIPopupRogueLikeLayer::StartPickScaleAnimation(int slotIndex, bool picked) {
    // One handle serves all slots, so at most one pick animation runs at a time.
    StopRoutine(pickScaleRoutine_);
    pickScaleRoutine_ = NewRoutine();
    PlayPickScaleAnimation(offerVersion_, slotIndex, picked, pickScaleRoutine_).Forget();
}

void UIPopupRogueLikeLayer::StopPickScaleAnimation() {
    // The card keeps the scale it has reached; nothing here snaps it to an end value.
    StopRoutine(pickScaleRoutine_);
    isPickScaleAnimating_ = false;
}

engine::Task<> UIPopupRogueLikeLayer::PlayPickScaleAnimation(int version, int slotIndex, bool picked,
                                                             RoutineHandle routine) {
    const engine::CancellationToken token = routine->Token();
    const float target = picked ? cardAnimation.selectedCardScale : 1.0f;
    const engine::Ref<engine::RectTransform> card = GetCardRectTransform(slotIndex);
    if (!card) {
        // Without a card the flag is never raised, so only the handle has to go.
        ClearRoutine(pickScaleRoutine_, routine);
        co_return;
    }
    isPickScaleAnimating_ = true;
    RefreshCardButtonsInteractable();
    // Starting from the present scale avoids a jump when the card is not at rest. The steps are
    // linear: from 1 towards 1.2, half the duration gives 1.1.
    const float start = CardScale(card.Get());
    const float duration = CardAnimationDuration(cardAnimation.selectedScaleUpDuration);
    float elapsed = 0;
    while (elapsed < duration && offerVersion_ == version) {
        elapsed += engine::Time::unscaledDeltaTime();
        SetCardScale(card.Get(), start + (target - start) * CardAnimationProgress(elapsed, duration));
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        if (!waited) co_return;
    }
    // Sets the exact end scale, also when a duration of 0 skipped the loop. Once the version has
    // moved the card belongs to another offer and is left alone.
    if (offerVersion_ == version) SetCardScale(card.Get(), target);
    ClearRoutine(pickScaleRoutine_, routine);
    isPickScaleAnimating_ = false;
    RefreshCardButtonsInteractable();
}

// --- Selection ---

void UIPopupRogueLikeLayer::StartCardSelectionAnimation() {
    StopRoutine(selectionRoutine_);
    selectionRoutine_ = NewRoutine();
    PlayCardSelectionAnimation(offerVersion_, selectionRoutine_).Forget();
}

// Runs the pulse of the picked cards and the shrinking of the rest on one clock, then the exit,
// then applies the picks. Its token is handed to the exit too, so stopping selectionRoutine_ ends
// either phase.
engine::Task<> UIPopupRogueLikeLayer::PlayCardSelectionAnimation(int version, RoutineHandle routine) {
    const engine::CancellationToken token = routine->Token();
    const float up = CardAnimationDuration(cardAnimation.selectedScaleUpDuration);
    const float back = CardAnimationDuration(cardAnimation.selectedScaleBackDuration);
    const float down = CardAnimationDuration(cardAnimation.unselectedScaleDownDuration);
    // The longer strand sets the length: up 0.15, back 0.1 and down 0.2 give 0.25 s, and the
    // unpicked cards hold their end scale for the last 0.05 s.
    const float total = std::max(down, up + back);
    pickStartScales_.clear();
    // Picked cards may already be swollen by the pick animation, so the pulse starts from their
    // present scale. A missing card still adds an entry, which keeps this list in step with
    // pickedIndices_.
    for (int index : pickedIndices_) pickStartScales_.push_back(CardScale(GetCardRectTransform(index)));

    float elapsed = 0;
    while (elapsed < total) {
        // Must come before the loops: pickStartScales_ matches pickedIndices_ only for the offer
        // it was filled from.
        if (offerVersion_ != version) co_return;
        elapsed += engine::Time::unscaledDeltaTime();
        for (size_t pick = 0; pick < pickedIndices_.size(); ++pick)
            UpdateSelectedCardScale(GetCardRectTransform(pickedIndices_[pick]), elapsed, up, back,
                                    pickStartScales_[pick]);
        UpdateUnselectedCardsScale(elapsed, down);
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        if (!waited) co_return;
    }
    if (offerVersion_ != version) co_return;
    // The last step lands on the end state, also when every duration is 0.
    for (size_t pick = 0; pick < pickedIndices_.size(); ++pick)
        UpdateSelectedCardScale(GetCardRectTransform(pickedIndices_[pick]), total, up, back,
                                pickStartScales_[pick]);
    UpdateUnselectedCardsScale(total, down);

    engine::Task<bool> exit = AnimateSelectedCardsExit(version, token);
    const bool exited = co_await std::move(exit);
    if (!exited) co_return;
    // The exit also returns true when the offer changed under it, hence one more comparison;
    // without it the picks of another offer could be applied.
    if (offerVersion_ == version) ApplySelection();
    ClearRoutine(selectionRoutine_, routine);
}

void UIPopupRogueLikeLayer::UpdateSelectedCardScale(engine::RectTransform* card, float elapsed, float up,
                                                    float back, float startScale) const {
    if (card == nullptr) return;
    const float selected = cardAnimation.selectedCardScale;
    // Two phases share the elapsed time. With start 1, selected 1.2, up and back 0.2 s each and a
    // linear curve, 0.1 s gives 1.1, 0.3 s gives 1.1 on the way down, and 0.4 s gives 1. An up of
    // 0 goes straight to the second phase.
    if (elapsed < up) {
        const float t = EvaluateCurve(cardAnimation.selectionEase, CardAnimationProgress(elapsed, up));
        SetCardScale(card, startScale + (selected - startScale) * t);
        return;
    }
    const float t = EvaluateCurve(cardAnimation.selectionEase, CardAnimationProgress(elapsed - up, back));
    SetCardScale(card, selected + (1.0f - selected) * t);
}

void UIPopupRogueLikeLayer::UpdateUnselectedCardsScale(float elapsed, float down) const {
    const float t = EvaluateCurve(cardAnimation.selectionEase, CardAnimationProgress(elapsed, down));
    for (size_t index = 0; index < cardSlots.size(); ++index) {
        const CardSlotItem& slot = cardSlots[static_cast<size_t>(index)];
        if (std::ranges::find(pickedIndices_, static_cast<int>(index)) != pickedIndices_.end()) continue;
        // Slots whose root is hidden show no card and keep their scale.
        if (!slot.slotRoot || !slot.slotRoot->activeSelf()) continue;
        // Shrinks from full size to nothing: a quarter of the way along a linear curve gives 0.75.
        SetCardScale(slot.slotRectTransform.Get(), 1.0f - t);
    }
}

// Sends the picked cards back to the HUD while the popup fades. As in AnimateCardPosition, false
// means cancelled only, and true may also mean that the offer changed.
engine::Task<bool> UIPopupRogueLikeLayer::AnimateSelectedCardsExit(int version,
                                                                   engine::CancellationToken token) {
    const float duration = CardAnimationDuration(cardAnimation.selectedCardExitDuration);
    const float startAlpha = PopupOpacity();
    exitStartPositions_.clear();
    exitTargetPositions_.clear();
    for (int index : pickedIndices_) {
        engine::RectTransform* card = GetCardRectTransform(index);
        if (card == nullptr) {
            // Placeholders keep both lists aligned with pickedIndices_, so one index reads all
            // three.
            exitStartPositions_.push_back(engine::Vector2{0.0f});
            exitTargetPositions_.push_back(engine::Vector2{0.0f});
            continue;
        }
        SetCardScale(card, 1.0f);
        exitStartPositions_.push_back(card->anchoredPosition());
        // The index is within cardSlots here, because GetCardRectTransform returned a card for it.
        exitTargetPositions_.push_back(
            GetCardSpawnPosition(card, cardSlots[static_cast<size_t>(index)].targetAnchoredPosition));
    }
    float elapsed = 0;
    while (elapsed < duration) {
        if (offerVersion_ != version) co_return true;
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = EvaluateCurve(cardAnimation.appearEase, CardAnimationProgress(elapsed, duration));
        for (size_t pick = 0; pick < pickedIndices_.size(); ++pick) {
            if (engine::RectTransform* card = GetCardRectTransform(pickedIndices_[pick]))
                card->SetAnchoredPosition(exitStartPositions_[pick] +
                                          (exitTargetPositions_[pick] - exitStartPositions_[pick]) * t);
        }
        // Fades from the opacity found at the start, not from 1: from 0.8 to 0.2, the halfway
        // point is 0.5.
        SetPopupOpacity(startAlpha + (cardAnimation.selectedCardExitPopupAlpha - startAlpha) * t);
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        if (!waited) co_return false;
    }
    // Places the cards exactly, whatever the curve's last value, and covers a duration of 0, where
    // the loop never ran.
    for (size_t pick = 0; pick < pickedIndices_.size(); ++pick) {
        if (engine::RectTransform* card = GetCardRectTransform(pickedIndices_[pick]))
            card->SetAnchoredPosition(exitTargetPositions_[pick]);
    }
    SetPopupOpacity(cardAnimation.selectedCardExitPopupAlpha);
    co_return true;
}

// --- Claim all ---

void UIPopupRogueLikeLayer::StartClaimAllAnimation() {
    // The fly-in and the pick animation write the same rectangles, so both end before the
    // claim-all flight takes them over.
    StopCardAppearAnimation();
    StopPickScaleAnimation();
    isSelectionLocked_ = true;
    RefreshCardButtonsInteractable();
    RefreshRewardedAdButtons();
    StopRoutine(selectionRoutine_);
    selectionRoutine_ = NewRoutine();
    PlayClaimAllAnimation(offerVersion_, selectionRoutine_).Forget();
}

engine::Task<> UIPopupRogueLikeLayer::PlayClaimAllAnimation(int version, RoutineHandle routine) {
    const engine::CancellationToken token = routine->Token();
    // A copy of its own, so the cards can still be applied after the offer's list changes;
    // claimAllPending_ holds indices into it.
    cardsToApply_ = currentOfferCards_;
    const engine::Ref<PlayerControl> hero = GP_Utitlities::GetPlayerControl();
    // The floor gives each card at least one step of flight, even when the configured duration is
    // 0.
    const float duration = std::max(cardAnimation.selectedCardExitDuration, 0.01f);
    const float startAlpha = PopupOpacity();
    const int count = static_cast<int>(std::min(currentOfferCards_.size(), cardSlots.size()));
    // One test serves both the pending list and the flight loop, so the list's order is the order
    // of landing.
    const auto isFlying = [this](int index) {
        const CardSlotItem& slot = cardSlots[static_cast<size_t>(index)];
        return slot.slotRoot && slot.slotRoot->activeSelf() && slot.slotRectTransform;
    };
    // The cards that fly, in landing order; each is applied as it lands, or at once should the offer end.
    claimAllPending_.clear();
    // Last slot first: three shown cards are listed as 2, 1, 0.
    for (int index = count - 1; index >= 0; --index) {
        if (isFlying(index)) claimAllPending_.push_back(index);
    }
    // Can be 0 when no card is shown, but the division by it happens only inside a flight.
    const float flying = static_cast<float>(claimAllPending_.size());
    float flown = 0;

    for (int index = count - 1; index >= 0; --index) {
        // Leaving here does not lose cards: those still in claimAllPending_ are left for
        // ApplyPendingClaimAllCards.
        if (offerVersion_ != version) co_return;
        if (!isFlying(index)) continue;
        // This reference is used across the waits below, so cardSlots must not be resized while
        // the routine runs.
        const CardSlotItem& slot = cardSlots[static_cast<size_t>(index)];
        engine::RectTransform* card = slot.slotRectTransform.Get();
        SetCardScale(card, 1.0f);
        const engine::Vector2 from = card->anchoredPosition();
        const engine::Vector2 to = GetCardSpawnPosition(card, slot.targetAnchoredPosition);
        float elapsed = 0;
        while (elapsed < duration) {
            if (offerVersion_ != version) co_return;
            elapsed += engine::Time::unscaledDeltaTime();
            const float k = CardAnimationProgress(elapsed, duration);
            if (engine::RectTransform* moving = slot.slotRectTransform.Get())
                moving->SetAnchoredPosition(from + (to - from) * EvaluateCurve(cardAnimation.appearEase, k));
            // One fade spans all flights: with three cards, the second one halfway gives (0.5 + 1)
            // / 3 = 0.5 of the fade.
            SetPopupOpacity(startAlpha +
                            (cardAnimation.selectedCardExitPopupAlpha - startAlpha) * (k + flown) / flying);
            const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
            if (!waited) co_return;
        }
        if (engine::RectTransform* landed = slot.slotRectTransform.Get()) landed->SetAnchoredPosition(to);
        flown += 1;
        // Hiding the slot makes isFlying false for it from now on. The card takes effect only
        // after it has landed and gone.
        if (slot.slotRoot) slot.slotRoot->SetActive(false);
        ApplyClaimAllCard(index, hero.Get());
    }
    if (offerVersion_ != version) co_return;
    // Unlike the selection routine, this one lets go of its handle first, so that a stop reached
    // from CompleteSelection finds no running routine to cancel.
    ClearRoutine(selectionRoutine_, routine);
    CompleteSelection();
}

}  // namespace game
