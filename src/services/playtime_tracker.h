#pragma once

#include "core/mono_singleton.h"

namespace game {

// Brackets the play time of runs, in real seconds. Main thread only.
class PlaytimeTracker : public MonoSingleton<PlaytimeTracker> {
public:
    // True while an advert plays; the run does not count that time. Cleared at every boot.
    static inline bool IsWatchingAds = false;

    // A run starts; a start while one is bracketed begins the bracket anew.
    void SetGameStart();
    // The bracketed run ends; nothing happens when none is bracketed.
    void SetGameEnd();

    bool IsTrackingGame() const { return tracking_; }
    // Real seconds of the last ended run.
    double LastGameSeconds() const { return lastGameSeconds_; }

private:
    bool tracking_ = false;
    double startedAt_ = 0;
    double lastGameSeconds_ = 0;
};

}  // namespace game
