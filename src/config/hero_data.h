#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/hero_logic_type.h"
#include "config/hero_unlock_type.h"
#include "core/iap_category.h"
#include "core/sound/audio_clip_name.h"
#include "core/vibration/haptic_type.h"

namespace game {

// One hero's data record, as the hero database lists it ("HeroDatabase.json", "Heroes").
struct HeroData {
    // Ids below 1 are never playable.
    int32_t HeroID = 1;
    // Localisation key of the display name.
    std::string HeroName = "Samurai";
    // Short key of the hero in analytics placements.
    std::string HeroKey{};
    HeroLogicType LogicType = HeroLogicType::None;
    HeroUnlockType UnlockType = HeroUnlockType::Gem;
    int32_t UnlockGemCost = 0;
    // The shop pack that grants an IAP hero.
    IAPCategory UnlockPack = IAPCategory::None;
    AudioClipName BasicAttackSound = AudioClipName::sfx_player_attack;
    float ProjectileSpeed = 24.0f;
    HapticType ProjectileHitHapticType = HapticType::LightImpact;
    float ProjectileHitShakeValue = 0.12f;
    float ProjectileHitShakeDuration = 0.12f;
    // Seconds the death is shown before the run ends.
    float DeathPresentationDuration = 2.0f;
    // The hero's own skills as skill type values, in display order.
    std::vector<int> ExclusiveSkills{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("HeroID", self.HeroID);
        v.Member("HeroName", self.HeroName);
        v.Member("HeroKey", self.HeroKey);
        v.Member("LogicType", self.LogicType);
        v.Member("UnlockType", self.UnlockType);
        v.Member("UnlockGemCost", self.UnlockGemCost);
        v.Member("UnlockPack", self.UnlockPack);
        v.Member("BasicAttackSound", self.BasicAttackSound);
        v.Member("ProjectileSpeed", self.ProjectileSpeed);
        v.Member("ProjectileHitHapticType", self.ProjectileHitHapticType);
        v.Member("ProjectileHitShakeValue", self.ProjectileHitShakeValue);
        v.Member("ProjectileHitShakeDuration", self.ProjectileHitShakeDuration);
        v.Member("DeathPresentationDuration", self.DeathPresentationDuration);
        v.Member("ExclusiveSkills", self.ExclusiveSkills);
    }
};

}  // namespace game
