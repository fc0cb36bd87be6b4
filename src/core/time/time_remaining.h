#pragma once

#include <cstdint>
#include <string>

namespace game {

// Time left until `endUtcSeconds` (Unix seconds): "59m59s" below an hour, else "50h00m" with the hours
// not wrapped at a day. A past end reads "00m00s".
std::string TimeRemaining(int64_t endUtcSeconds, int64_t nowUtcSeconds);

}  // namespace game
