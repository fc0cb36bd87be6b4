#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/multicast_delegate.h"
#include "engine/debug_console/debug_console.h"

namespace game {

// The game's page of the debug console: one category, "Cheats - X2 Speed", for testing the double-speed
// fund (its unlock, the fund's minutes on the fund's clock, the starter gift, the rewarded-ad top-up and
// the Speed Card). It holds no values: every row reads the save record or the services, and every change is
// saved at once. Without a save record the rows read "no data" or zero and the buttons do nothing. One
// instance, registered at start and kept until the process ends. Main thread only.
class DebugConsoleOptions {
public:
    static constexpr const char* kCategory = "Cheats - X2 Speed";
    static constexpr int64_t kSpeedCardDaysSeconds = 1'296'000;
    static constexpr int64_t kSpeedCardSoonSeconds = 15;

    // Makes the instance and registers its members with the console; once per boot.
    static void Register();
    // The registered instance; none before Register.
    static DebugConsoleOptions* Instance() { return instance_.get(); }
    // Forgets the instance (the console forgets its members at the same boot).
    static void ResetOnPlay();

    // The standard property-changed notification; the console's own notice is raised with it.
    MulticastDelegate<const std::string&> PropertyChanged;
    // Raises both notices with the member's name.
    void OnPropertyChanged(const std::string& member);

    // ---- The rows, by sort order ----
    static bool CheatX2Unlocked();
    static std::string CheatX2Status();
    static std::string CheatX2Fund();
    static int CheatX2FundMinutes();
    void SetCheatX2FundMinutes(int minutes);
    void CheatX2Fund10Seconds();
    void CheatX2FundEmpty();
    void CheatX2Skip10Minutes();
    void CheatX2Skip1Hour();
    void CheatX2GiveAdReward();
    void CheatX2SpeedCardOn();
    void CheatX2SpeedCardExpireSoon();
    void CheatX2SpeedCardOff();
    void CheatX2ResetStarter();

    // ---- Building blocks ----
    // Saves without waiting, then announces the status, the fund and the fund's minutes, in that order.
    void NotifyX2Changed();
    // Exactly `seconds` left on the fund's clock (counted from the frozen point while frozen); the starter
    // gift is no longer pending.
    void SetX2FundSeconds(int64_t seconds);
    // Moves the fund's end earlier; nothing while the starter is pending or the Speed Card runs.
    void SkipX2Time(int64_t seconds);
    // The Speed Card's end time; nothing without a save record or its table of pass end times.
    void SetSpeedCardEnd(int64_t endSeconds);

private:
    // SetX2FundSeconds, then NotifyX2Changed; nothing without a save record.
    void SetFundAndNotify(int64_t seconds);

    static inline std::unique_ptr<DebugConsoleOptions> instance_;
};

}  // namespace game
