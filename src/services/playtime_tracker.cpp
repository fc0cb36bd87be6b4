/*
 * Accumulates the run's two durations frame by frame and saves the player's early play time at
 * minute marks. SetGameStart zeroes the durations and opens tracking, Update then adds frame time
 * while the focus, pause, advert and run-live conditions allow, and SetGameEnd closes it. Focus
 * changes bridge the time spent away through a stored timestamp, which counts as time in the game
 * but not as time played.
 */
#include "services/playtime_tracker.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/time.h"

namespace game {

namespace {

// A function-local static is built on first use, so setting the source does not depend on the
// initialization order of other files.
std::function<bool()>& RunLiveSource() {
    static std::function<bool()> source;
    return source;
}

const engine::StaticResetRegistration kPlaytimeTrackerReset{"PlaytimeTracker",
                                                            [] { PlaytimeTracker::IsWatchingAds = false; }};

}  // namespace

void PlaytimeTracker::SetRunLiveSource(std::function<bool()> isRunLive) {
    RunLiveSource() = std::move(isRunLive);
}

void PlaytimeTracker::SetGameStart() {
    GameStartTime = engine::DateTime::Now();
    TimeGamePlay = 0;
    TimeInGame = 0;
    IsGamePlaying = true;
    IsRunTracked = true;
    // The durations, flags and minute marking are set before the event, so its listeners already
    // see the new run.
    StartMinuteMarking();
    OnGameStateChanged(true);
}

void PlaytimeTracker::SetGameEnd() {
    IsGamePlaying = false;
    IsRunTracked = false;
    OnGameStateChanged(false);
}

float PlaytimeTracker::GetGamePlayPercentage() const {
    // Avoids dividing by zero; otherwise 90 s played of 120 s in the game gives 75.
    if (TimeInGame <= 0) return 0;
    return TimeGamePlay / TimeInGame * 100;
}

// Minutes are not carried into hours: 3725 seconds give "62:05".
std::string PlaytimeTracker::GetFormattedTime(float seconds) {
    const int minutes = static_cast<int>(std::floor(seconds / 60));
    const int rest = static_cast<int>(std::floor(seconds - static_cast<float>(minutes) * 60));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

bool PlaytimeTracker::ShouldUpdateGamePlayTime() const {
    // The source is tested before it is called, because calling an empty std::function throws.
    // Without a source no play time is counted.
    const std::function<bool()>& isRunLive = RunLiveSource();
    return HasApplicationFocus && !IsApplicationPaused && IsGamePlaying && !IsWatchingAds && isRunLive &&
           isRunLive();
}

void PlaytimeTracker::Update() {
    if (!IsRunTracked) return;
    const float delta = engine::Time::deltaTime();
    if (HasApplicationFocus) {
        TimeInGame += delta;
        // Listeners receive the running total, not the frame's share.
        OnTimeInGameUpdated(TimeInGame);
    }
    if (ShouldUpdateGamePlayTime()) {
        TimeGamePlay += delta;
        OnTimeGamePlayUpdated(TimeGamePlay);
    }
    if (HasApplicationFocus) MarkMinutes(delta);
}

void PlaytimeTracker::OnApplicationFocus(bool focused) {
    HasApplicationFocus = focused;
    // The focus flag is updated even outside a run, so the next run starts with the right value.
    if (!IsRunTracked) return;
    if (!focused) {
        engine::PlayerPrefs::SetString(LastTimeFocusKey,
                                       DateTimeHelper::ToDefaultString(engine::DateTime::Now()));
        return;
    }
    if (engine::PlayerPrefs::HasKey(LastTimeFocusKey)) {
        const engine::DateTime lostAt =
            DateTimeHelper::ToDefaultDateTime(engine::PlayerPrefs::GetString(LastTimeFocusKey));
        // A clock set back while away adds nothing.
        const double away = (engine::DateTime::Now() - lostAt).TotalSeconds();
        // Lost at 10:00:00 and regained at 10:00:45 adds 45 s to TimeInGame and nothing to
        // TimeGamePlay.
        if (away > 0) TimeInGame += static_cast<float>(away);
    }
    // Removed once used, so the same absence is not added twice.
    engine::PlayerPrefs::DeleteKey(LastTimeFocusKey);
}

// The play time is held in seconds, in the stored preference and in the player record alike.
void PlaytimeTracker::StartMinuteMarking() {
    const float recorded = DataManager::PlayerData ? DataManager::PlayerData->TimePlayInGame : 0.f;
    // The preference wins for the seconds, while the marked minute comes from the player record.
    // With 200 s in the preference and 130 s in the record, minute 2 counts as marked, and the
    // next focused frame marks minute 3 and brings both stores level.
    playTimeSeconds_ = engine::PlayerPrefs::HasKey(TimePlayInGameKey)
                           ? engine::PlayerPrefs::GetFloat(TimePlayInGameKey)
                           : recorded;
    markedMinute_ = static_cast<int>(std::floor(recorded / 60));
    markingMinutes_ = true;
}

void PlaytimeTracker::MarkMinutes(float delta) {
    if (!markingMinutes_) return;
    playTimeSeconds_ += delta;
    const int minute = static_cast<int>(std::floor(playTimeSeconds_ / 60));
    if (minute <= markedMinute_) return;
    // Minute 15 is the last one written; on reaching 960 s marking stops with nothing stored,
    // until StartMinuteMarking turns it on again.
    if (minute > LastMarkedMinute) {
        markingMinutes_ = false;
        return;
    }
    markedMinute_ = minute;
    engine::PlayerPrefs::SetFloat(TimePlayInGameKey, playTimeSeconds_);
    if (DataManager::PlayerData) DataManager::PlayerData->TimePlayInGame = playTimeSeconds_;
}

}  // namespace game
