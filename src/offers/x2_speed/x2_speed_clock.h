#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_message.h"
#include "engine/tasks/task.h"

namespace game {

// The clock the double-speed fund runs on. It starts from the device's UTC time and then runs on the
// device's monotonic clock, so a device date set back or forward within a process moves it no more than
// real time; an answering time source (the "Date" header of an HTTP HEAD answer) sets it to the server's
// time. The sources are a setting, tried in order: HTTPS addresses (certificates checked), or plain HTTP to
// this machine. The game ships none, so the fund runs on the device's clock carried on by the monotonic one.
// Main thread only; at most one refresh is in flight.
class X2SpeedClock {
public:
    X2SpeedClock() = delete;

    static constexpr double RequestTimeoutSeconds = 5;
    // A one-second tick this far off (or more) means the device's date was changed.
    static constexpr int64_t DriftToleranceSeconds = 5;
    static constexpr std::chrono::seconds RefreshPeriod{600};

    // A source has answered in this process.
    static bool HasNetworkTime();
    // Unix seconds on this clock.
    static int64_t NowSeconds();
    // This clock minus the device's UTC time, in seconds.
    static int64_t OffsetSeconds();
    // Asks the sources in order; the first answer sets the clock. Nothing while a refresh runs.
    static void Refresh();
    static bool IsRefreshing();
    // Each second: refreshes after a jump of the device's date, or once RefreshPeriod of real time has
    // passed since the last refresh began.
    static void OnSecondTick();
    // Unix seconds of an HTTP date in one of the three forms HTTP/1.1 allows ("Sun, 06 Nov 1994 08:49:37
    // GMT", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"); 0 for anything else.
    static int64_t ParseHttpDate(std::string_view text);

    // The HEAD request sent to a source.
    static engine::HttpRequest ServerTimeRequest(std::string url);
    // A source's time in Unix seconds; 0 when it does not answer, answers with an error or without a
    // readable "Date" header, or is not an allowed address.
    static engine::Task<int64_t> GetServerTimeAsync(std::string url);
    static const std::vector<std::string>& TimeSources();
    // Takes effect from the next refresh; every boot starts with none.
    static void SetTimeSources(std::vector<std::string> sources);

    static void ResetOnPlay();

private:
    static engine::Task<> RefreshAsync(std::vector<std::string> sources, uint64_t generation);
    // Sets the clock to read `seconds` now.
    static void Anchor(int64_t seconds);

    static inline std::vector<std::string> timeSources_;
    static inline int64_t anchorSeconds_ = 0;
    static inline std::optional<std::chrono::steady_clock::time_point> anchorMonotonic_;
    static inline bool hasNetworkTime_ = false;
    static inline bool refreshing_ = false;
    static inline std::optional<std::chrono::steady_clock::time_point> lastRefreshStart_;
    static inline int64_t lastTickDeviceSeconds_ = 0;
    // Told apart from a refresh begun before the last reset.
    static inline uint64_t generation_ = 0;
};

}  // namespace game
