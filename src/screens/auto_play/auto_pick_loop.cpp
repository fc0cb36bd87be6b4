/*
 * Picks cards for an open offer as a small state machine: Run works through the stages until it
 * has to wait, notes where to resume, and Step counts the wait down and calls Run again. The first
 * stage runs inside the constructor. After each wait the popup is checked anew, since it may have
 * closed or filled up meanwhile. Leaving the switch by a break ends the loop for good; Step then
 * returns false.
 */
#include "screens/auto_play/auto_pick_loop.h"

#include <fmt/format.h>

#include <set>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "run/auto_play/auto_play_service.h"
#include "screens/roguelike/ui_popup_rogue_like_layer.h"

namespace game {
namespace {

// Waits end on the frame whose summed steps reach their length, however the steps round.
constexpr double kWaitTolerance = 1e-6;

}  // namespace

AutoPickLoop::AutoPickLoop(UIPopupRogueLikeLayer* popup) : popup_(popup) {
    Run(Resume::LoopHead);
}

bool AutoPickLoop::PopupValid() const {
    return popup_ && popup_->gameObject()->activeInHierarchy() && popup_->HasActiveOffer();
}

bool AutoPickLoop::PicksComplete() const {
    return popup_ && popup_->CurrentPicksCount() >= popup_->PicksPerOffer();
}

bool AutoPickLoop::PopupReady() const {
    return popup_ && popup_->IsReadyForSelection();
}

bool AutoPickLoop::Step(float unscaledDt) {
    if (resume_ == Resume::Ended) return false;
    // The sum can fall just short of the wait: three steps of 0.1f add up to about 0.3000000045,
    // while a delay of 0.3f is about 0.3000000119. The tolerance of 0.000001 still ends that wait
    // on the third step.
    waited_ += unscaledDt;
    if (readyWait_) {
        // One frame at a time while the popup is valid and not ready, at most the limit.
        if (waited_ <= kReadyWaitLimitSeconds && PopupValid() && !PopupReady()) return true;
    } else if (waited_ + kWaitTolerance < waitFor_) {
        return true;
    }
    // A ready wait also ends when its limit passes or the popup is lost, so the resumed stage
    // can't assume a ready popup.
    Run(resume_);
    return resume_ != Resume::Ended;
}

void AutoPickLoop::WaitThen(double seconds, Resume next) {
    readyWait_ = false;
    waited_ = 0;
    waitFor_ = seconds;
    resume_ = next;
}

void AutoPickLoop::Run(Resume from) {
    switch (from) {
        case Resume::LoopHead:
            if (!AutoPlayService::IsAutoPlayEnabled() || !PopupValid() || PicksComplete()) break;
            if (!PopupReady()) {
                WaitThen(0, Resume::AfterReadyWait);
                // Set after WaitThen, which clears the flag.
                readyWait_ = true;
                return;
            }
            [[fallthrough]];
        case Resume::AfterReadyWait:
            if (!PopupValid() || PicksComplete()) break;
            // With no delay the code falls through and picks in the same call.
            if (const float delay = AutoPlayService::PickDelay(); delay > 0) {
                WaitThen(delay, Resume::AfterPickDelay);
                return;
            }
            [[fallthrough]];
        case Resume::AfterPickDelay:
            if (!PopupValid() || PicksComplete()) break;
            if (!PopupReady()) {
                // A zero wait is over at the next Step, so this returns to the loop head one step
                // later, where auto-play is checked again too.
                WaitThen(0, Resume::LoopHead);
                return;
            }
            if (!Pick()) break;
            WaitThen(kAfterPickSeconds, Resume::LoopHead);
            return;
        case Resume::Ended:
            break;
    }
    resume_ = Resume::Ended;
}

bool AutoPickLoop::Pick() {
    const std::vector<RoguelikeCard>& cards = popup_->CurrentOfferCards();
    if (cards.empty()) return false;
    const std::set<int> picked = popup_->GetPickedIndicesSet();
    std::string reason;
    const int index = AutoPlayService::PickBestCardIndex(cards, &picked, reason);
    // With every card picked the best index is one already taken, and pressing it would release it.
    if (picked.size() >= cards.size() || picked.contains(index)) {
        engine::Log::Info("autoplay: every card of the offer is picked; picking stops");
        return false;
    }
    // Read before the request, which may raise the count; the comparison afterwards shows whether
    // the pick was taken.
    const int before = popup_->CurrentPicksCount();
    const int picksPerOffer = popup_->PicksPerOffer();
    // With 3 picks per offer, 1 already made and index 0, the record reads "#1 [Lượt 2/3]: " and
    // then the reason; single-pick offers leave the bracket out.
    const std::string turn =
        picksPerOffer >= 2 ? fmt::format(" [Lượt {}/{}]", before + 1, picksPerOffer) : std::string();
    popup_->RequestCardSelection(index);
    if (popup_->CurrentPicksCount() > before)
        AutoPlayService::RecordCardPicked(fmt::format("#{}{}: {}", index + 1, turn, reason));
    // True even when the count didn't rise: the loop then waits and tries again from its head.
    return true;
}

}  // namespace game
