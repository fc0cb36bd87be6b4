#pragma once

#include <memory>

#include "enemies/bosses/boss_skill_logic.h"

namespace game {

// Makes a new skill logic for a configured kind. The table starts with every built-in kind; a kind may be
// registered again (the newer maker wins) and removed. Main thread only.
class BossSkillFactory {
public:
    BossSkillFactory() = delete;

    using Maker = std::unique_ptr<BossSkillLogic> (*)();

    // None for None and for an unregistered kind.
    static std::unique_ptr<BossSkillLogic> Get(BossSkillType type);
    static bool Has(BossSkillType type);
    // The maker the kind had before (null when none). A null maker removes the kind.
    static Maker Register(BossSkillType type, Maker maker);

    template <class T>
    static Maker Register() {
        return Register(T().type, [] { return std::unique_ptr<BossSkillLogic>(std::make_unique<T>()); });
    }
};

}  // namespace game
