#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/platform/device_clock.h"

namespace app {

// The development clock of --clock TIME: where it starts and the local zone it keeps.
struct ClockOption {
    std::chrono::system_clock::time_point utc;
    std::chrono::minutes utcOffset{0};
};

// "2027-01-05T07:59:00Z", or the local time with its offset ("2027-01-05T07:59:00+07:00",
// "...-03:30", offsets up to 14:00), in the years 1970 to 2100; none for anything else.
std::optional<ClockOption> ParseClockOption(std::string_view text);

// The clocks the job installs: the development clock that its frames step (none without --clock), and the
// device clock, shifted by --clock-days when given (none: the real clock).
struct JobClocks {
    std::shared_ptr<engine::FakeDeviceClock> stepped;
    std::shared_ptr<engine::DeviceClock> device;
};
JobClocks MakeJobClocks(const std::optional<ClockOption>& clock, const std::optional<int32_t>& clockDays);

}  // namespace app
