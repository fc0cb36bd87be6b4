#pragma once

#include <string>
#include <vector>

namespace game {

class HeroDatabaseSO;
struct PlayerDefaultConfigSO;

// Base critical chances are authored in percent (10 is 10 %), as the equipment and pet bonuses add them. A
// value between 0 and 1 was most likely meant as a fraction and would give under 1 %: one message for each
// such value of the default stats and of the heroes' critical-chance mastery steps. Either may be missing.
std::vector<std::string> FindFractionalCriticalChances(const PlayerDefaultConfigSO* defaults,
                                                       const HeroDatabaseSO* heroes);

}  // namespace game
