/*
 * Counts flying items across bursts and lifts a canvas while any are under way, then puts its
 * saved order back. Launch and Land keep the count, and a version number lets a delayed restore
 * recognise that it is out of date.
 */
#include "reward_views/fly/canvas_order_raise.h"

#include <algorithm>

#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"

namespace game {

void CanvasOrderRaise::Launch(engine::Canvas* canvas, int items) {
    ++playVersion_;
    itemsInFlight_ += items;
    if (canvas == nullptr) return;
    // Saved once per raise: a second burst would otherwise save the raised order as the one to
    // restore.
    if (!hasSavedSortingOrder_) {
        savedSortingOrder_ = canvas->sortingOrder();
        hasSavedSortingOrder_ = true;
    }
    // A canvas already above the flights keeps its own order.
    canvas->SetSortingOrder(std::max(kFlightSortingOrder, savedSortingOrder_));
}

bool CanvasOrderRaise::Land() {
    --itemsInFlight_;
    // Overlapping bursts share the count, so two bursts of 10 report true at the 20th landing.
    return itemsInFlight_ <= 0;
}

void CanvasOrderRaise::RestoreDelayed(std::shared_ptr<CanvasOrderRaise> raise, engine::Behaviour& owner,
                                      engine::Ref<engine::Canvas> canvas, float delay) {
    if (!raise) return;
    const int version = raise->playVersion_;
    // The callback holds the shared_ptr, so the raise outlives its animator if need be. A burst
    // launched during the delay changes the version, and that burst's own last landing schedules
    // the restore instead.
    owner.Invoke("RestoreSortingOrderDelayed", delay, [raise, canvas, version] {
        if (!canvas || raise->itemsInFlight_ >= 1 || raise->playVersion_ != version ||
            !raise->hasSavedSortingOrder_) {
            return;
        }
        canvas->SetSortingOrder(raise->savedSortingOrder_);
        raise->hasSavedSortingOrder_ = false;
    });
}

void CanvasOrderRaise::RestoreNow(engine::Canvas* canvas) {
    if (hasSavedSortingOrder_ && engine::IsAlive(canvas)) canvas->SetSortingOrder(savedSortingOrder_);
    hasSavedSortingOrder_ = false;
    itemsInFlight_ = 0;
    // Makes any restore still waiting do nothing.
    ++playVersion_;
}

}  // namespace game
