#pragma once

#include <functional>
#include <vector>

#include "ui/events/ui_event_base.h"

namespace game {

// The daily gift, once per component, from its opening level on.
class CheckDailyGift : public UIEventBase {
public:
    std::string_view CheckName() const override { return "CheckDailyGift"; }
    engine::Task<bool> CheckRequire() override;
    void Play() override;

private:
    bool wasShown_ = false;
};

// A warning before a level of at least LevelWarningType difficulty.
class CheckDifficultyWarningLevel : public UIEventBase {
public:
    std::string_view CheckName() const override { return "CheckDifficultyWarningLevel"; }
    // A LevelType value: Normal 1, Medium 2, Hard 3, Extreme 4.
    int LevelWarningType = 3;

    engine::Task<bool> CheckRequire() override;
    void Play() override;
};

// The offer packs, while any is valid. It ends when the offer sequence it started finishes; a later
// finish (another sequence) does not end it again.
class CheckShowOfferLayer : public UIEventBase {
public:
    std::string_view CheckName() const override { return "CheckShowOfferLayer"; }
    engine::Task<bool> CheckRequire() override;
    void Play() override;

    void Start() override;
    void OnDestroy() override;

private:
    void OnOfferPackClosed();
    engine::Task<void> EndAfterAFrame();

    bool playing_ = false;
};

// The rating request: from RateUsStartLevelValue on, every RateUsRoutineValue displayed levels (only at
// the start level when that is 0), never twice for one level, once per program run, never after rating.
class CheckShowRatingApp : public UIEventBase {
public:
    std::string_view CheckName() const override { return "CheckShowRatingApp"; }
    static constexpr const char* prefsKey = "CheckShowRateUs";
    static constexpr int RateUsDisplayMaxSeasonValue = 1;
    static constexpr int kDefaultStartLevel = 6;
    static constexpr int kDefaultRoutine = 10;

    engine::Task<bool> CheckRequire() override;
    void Play() override;
    void Awake() override;

    static int shownThisSession() { return shownThisSession_; }
    // A fresh program run: at every boot, and for tests.
    static void ForgetSession() { shownThisSession_ = 0; }

private:
    int lastShownLevel_ = 0;
    static inline int shownThisSession_ = 0;
};

// Rewards of purchases that arrived while loading, granted one after another.
class CheckShowRestorePack : public UIEventBase {
public:
    std::string_view CheckName() const override { return "CheckShowRestorePack"; }
    // Each grants its reward and then calls the completion it is given.
    using CachedEvent = std::function<void(std::function<void()> completion)>;
    static inline std::vector<CachedEvent> CachedEvents;

    engine::Task<bool> CheckRequire() override;
    // Runs the cached actions in turn; an unset one is skipped and a failing one logged, and the run goes
    // on; the check ends when the list is empty.
    void Play() override;

private:
    engine::Task<void> ExecuteNextEvent();
};

}  // namespace game
