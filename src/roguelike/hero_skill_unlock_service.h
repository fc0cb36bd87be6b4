#pragma once

#include <memory>
#include <string>

namespace game {

class BaseAbilities;
class PlayerControl;

// The development way to try a skill: attaches one of the current hero's own skills to the running hero,
// detaches it, or readies it at once. Each operation answers whether it worked and a literal message for
// the development tool; a refusal changes nothing. Nothing is saved. Main thread only.
class HeroSkillUnlockService {
public:
    HeroSkillUnlockService() = delete;

    // The pair is usable: a hero with combat stats, a skill among his own, an ability manager.
    static bool TryValidate(PlayerControl* hero, const BaseAbilities* skill, std::string& message);
    // Attaches the skill (or rebuilds its lost run-time state).
    static bool TryUnlock(PlayerControl* hero, const std::shared_ptr<BaseAbilities>& skill,
                          std::string& message);
    static bool TryRemove(PlayerControl* hero, const std::shared_ptr<BaseAbilities>& skill,
                          std::string& message);
    // Ends the skill's cooldown and active phase.
    static bool TryResetCooldown(PlayerControl* hero, const BaseAbilities* skill, std::string& message);
};

}  // namespace game
