#pragma once

#include <string>

namespace game {

// The device's local time as the run statistics note it: "HH:mm:ss dd/MM".
std::string AutoPlayLocalTimeText();

}  // namespace game
