#pragma once

#include <functional>
#include <string>

#include "core/mono_singleton.h"
#include "core/multicast_delegate.h"
#include "engine/text/date_time.h"

namespace game {

// Measures the current run: the time in the game (scaled frame time with focus, plus the real time spent
// without focus) and the time played (only while the run is live, in front, not paused and without an
// advert). Also marks the player's first 15 minutes of play time. Main thread only.
class PlaytimeTracker : public MonoSingleton<PlaytimeTracker> {
public:
    static constexpr const char* LastTimeFocusKey = "LastTimeFocus";
    static constexpr const char* TimePlayInGameKey = "TimePlayInGame";
    // Marking stops at the first minute above this one.
    static constexpr int LastMarkedMinute = 15;

    // True while a full-screen advert plays; the run does not count that time. Cleared at every boot.
    static inline bool IsWatchingAds = false;
    static void StartWatchingAds() { IsWatchingAds = true; }
    static void FinishWatchingAds() { IsWatchingAds = false; }

    // Whether the run loop is live (not paused, reviving or ended); false when none is set.
    static void SetRunLiveSource(std::function<bool()> isRunLive);

    float TimeGamePlay = 0;
    float TimeInGame = 0;
    bool IsGamePlaying = false;
    bool HasApplicationFocus = true;
    bool IsApplicationPaused = false;
    engine::DateTime GameStartTime;
    bool IsRunTracked = false;

    MulticastDelegate<float> OnTimeGamePlayUpdated;
    MulticastDelegate<float> OnTimeInGameUpdated;
    MulticastDelegate<bool> OnGameStateChanged;

    // A run's tracking starts: both durations from 0, minute marking on.
    void SetGameStart();
    // The run's tracking ends; the durations keep their values until the next start.
    void SetGameEnd();

    engine::DateTime GetStartGameTime() const { return GameStartTime; }
    float GetTimeGamePlay() const { return TimeGamePlay; }
    float GetTimeInGame() const { return TimeInGame; }
    float GetAdsTimeApproximate() const { return TimeInGame - TimeGamePlay; }
    // 0 before any time in the game.
    float GetGamePlayPercentage() const;
    // "mm:ss" of whole minutes and seconds: 125.7 gives "02:05".
    static std::string GetFormattedTime(float seconds);

    bool ShouldUpdateTimeInGame() const { return HasApplicationFocus; }
    bool ShouldUpdateGamePlayTime() const;

    // The cumulative play time the minute marks count, in seconds.
    float MarkedPlayTimeSeconds() const { return playTimeSeconds_; }
    bool IsMarkingMinutes() const { return markingMinutes_; }

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override { IsApplicationPaused = paused; }

private:
    void StartMinuteMarking();
    void MarkMinutes(float delta);

    bool markingMinutes_ = false;
    float playTimeSeconds_ = 0;
    int markedMinute_ = 0;
};

}  // namespace game
