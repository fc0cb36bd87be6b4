#pragma once

#include <memory>

#include "engine/object.h"

namespace engine {
class Behaviour;
class Canvas;
}  // namespace engine

namespace game {

// A counter's canvas lifted over the screens while items fly onto it. The order it had is saved by the
// first launch only (a later launch finds the raised order, which must not become the one put back) and
// restored one delay after the last landing, unless another launch came in that time. Main thread only.
class CanvasOrderRaise {
public:
    static constexpr int kFlightSortingOrder = 900;

    // Saves the order unless a save is pending, raises the canvas and counts the items launched; without a
    // canvas it only counts them.
    void Launch(engine::Canvas* canvas, int items);
    // One item landed (or will never land); true when none is left in flight.
    bool Land();
    // After delay seconds of the owner's scaled time (dropped when the owner is destroyed): puts the
    // saved order back when nothing flies, no launch came meanwhile and the canvas still exists.
    static void RestoreDelayed(std::shared_ptr<CanvasOrderRaise> raise, engine::Behaviour& owner,
                               engine::Ref<engine::Canvas> canvas, float delay);
    // The owner stops flying: the saved order goes back now (when the canvas exists) and the flights
    // are forgotten.
    void RestoreNow(engine::Canvas* canvas);
    // Takes the canvas's current order as the one to put back (its screen showed anew).
    void SaveOrder(int order) { savedSortingOrder_ = order; }

    int savedSortingOrder() const { return savedSortingOrder_; }
    bool hasSavedSortingOrder() const { return hasSavedSortingOrder_; }
    int itemsInFlight() const { return itemsInFlight_; }
    int playVersion() const { return playVersion_; }

private:
    int savedSortingOrder_ = 0;
    bool hasSavedSortingOrder_ = false;
    int itemsInFlight_ = 0;
    int playVersion_ = 0;
};

}  // namespace game
