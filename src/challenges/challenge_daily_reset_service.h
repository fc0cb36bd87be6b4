#pragma once

#include <memory>
#include <string>

#include "core/multicast_delegate.h"
#include "engine/text/time_span.h"

namespace game {

class ChallengeConfigSO;
class ChallengeDatabaseSO;

// Applies the challenges' daily refills once a second while the challenge screens have started it, and
// tells the time left until the next refill. Main thread only.
class ChallengeDailyResetService {
public:
    ChallengeDailyResetService() = delete;

    // Raised by a tick that refilled some challenge.
    static inline MulticastDelegate<> OnDailyReset;
    // Raised by every tick, after the refills.
    static inline MulticastDelegate<> OnCountdownTick;

    // The database it was last started with; kept after Stop.
    static const std::shared_ptr<const ChallengeDatabaseSO>& Database();
    static bool IsRunning();

    // Ticks on the one-second clock over the database's challenges; nothing without a database or when
    // already running on the same one.
    static void Start(std::shared_ptr<const ChallengeDatabaseSO> database);
    static void Stop();
    // The one-second handler: the due refills, then OnDailyReset when any was applied, then
    // OnCountdownTick.
    static void Tick();
    // Fetches every configured challenge's record (which applies a due refill and card grant); true when
    // some refill was applied.
    static bool ApplyDueResets();

    // Real time until the next reset instant; zero when it is not ahead.
    static engine::TimeSpan GetTimeUntilReset(const ChallengeConfigSO* config);
    static std::string GetTimeUntilResetText(const ChallengeConfigSO* config);
    // "0m00s" for no time left; below an hour "4m05s"; else whole hours and minutes, "2h03m".
    static std::string FormatTimeRemaining(engine::TimeSpan duration);
};

}  // namespace game
