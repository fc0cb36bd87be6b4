#pragma once

#include "engine/object.h"

namespace game {

class UIPopupRogueLikeLayer;

// The bot's card picking on one level-up offer, a routine resumed once per frame with the frame's unscaled
// time (it never sleeps): it waits for the popup to take a pick (at most 3 s), waits the pick delay, takes
// the best unpicked card and waits 0.15 s before the next pick of the offer. It ends when the bot is off,
// the popup or its offer is gone, the offer's picks are complete, or every card of the offer is picked (an
// offer with fewer cards than picks would otherwise release and take the same card for ever). Main thread
// only.
class AutoPickLoop {
public:
    static constexpr double kReadyWaitLimitSeconds = 3;
    static constexpr double kAfterPickSeconds = 0.15;

    // Runs the routine up to its first wait.
    explicit AutoPickLoop(UIPopupRogueLikeLayer* popup);

    // Resumes the routine for one frame; false once it has ended (and for ever after).
    bool Step(float unscaledDt);
    bool Ended() const { return resume_ == Resume::Ended; }

private:
    // Where the routine goes on when its wait is over.
    enum class Resume { LoopHead, AfterReadyWait, AfterPickDelay, Ended };

    // The popup exists, is active in the scene and holds an offer.
    bool PopupValid() const;
    bool PicksComplete() const;
    bool PopupReady() const;
    // Runs from the resume point until the next wait or the end.
    void Run(Resume from);
    // Takes one card; false when the offer has nothing left to pick.
    bool Pick();
    void WaitThen(double seconds, Resume next);

    engine::Ref<UIPopupRogueLikeLayer> popup_;
    Resume resume_ = Resume::LoopHead;
    // The readiness wait waits frame by frame; the others for their seconds.
    bool readyWait_ = false;
    double waited_ = 0;
    double waitFor_ = 0;
};

}  // namespace game
