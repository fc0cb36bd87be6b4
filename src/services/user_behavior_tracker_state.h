#pragma once

#include <optional>
#include <string>

#include "data/records/record_types.h"
#include "services/user_behavior_tracker.h"

namespace game {

// The class-wide state of the behaviour tracker (process lifetime, never saved), shared by its sources.
struct UserBehaviorTrackerState {
    // Which save record the run-start snapshot was taken from.
    struct RecordIdentity {
        Text DeviceId;
        Text CreateTimeString;
    };

    UserBehaviorTracker::RunStateSource RunState;
    UserBehaviorTracker::ChallengeUnlockSink ChallengeUnlock;

    std::optional<RecordIdentity> GameStartPlayerData;
    std::optional<int> GameStartStageId;
    std::optional<int> GameStartStageNumber;
    std::optional<int> GameStartStagePlayNumber;
    std::optional<RunModeTrackingContext> PostRunAdContext;
    std::string ChallengeAdPlacement;
    std::optional<RunModeTrackingContext> ChallengeAdContext;
    std::optional<std::string> BlitzChallengeType;
    int BlitzDifficulty = 0;

    // The open live-ops visit: empty id when none is open.
    std::string LiveopsSessionId;
    std::string LiveopsSessionType;
    double LiveopsElapsedSeconds = 0;
    // Real time the clock last started at; -1 while it is stopped.
    double LiveopsResumedAt = -1.0;

    static UserBehaviorTrackerState& Get();
    static std::string LowerCase(std::string text);
    // The run in progress as the gameplay manager tells it; the normal run without one.
    static TrackedRunState RunOrNormal();
};

}  // namespace game
