#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/hero_logic_type.h"
#include "config/presentation/hero_asset_config.h"
#include "config/sprite.h"
#include "core/sound/audio_clip_name.h"
#include "core/vibration/haptic_type.h"

namespace engine {
class GameObject;
class TemplateLibrary;
}  // namespace engine

namespace game {

// One hero's configuration, as content gives it ("HeroDatabase.json").
struct HeroConfig {
    int HeroID = 0;
    // Derived by Normalize: the id is at least 1 and the hero names an object template.
    bool IsPlayable = true;
    std::string HeroName{};
    HeroLogicType LogicType = HeroLogicType::None;
    // Seconds the death is shown before the run ends.
    float DeathPresentationDuration = 1.0f;
    // The hero's own skills as skill type values, in configured order; the skill database resolves them.
    std::vector<int> ExclusiveSkills{};
    // None: the default attack sound.
    AudioClipName BasicAttackSound = AudioClipName::None;
    float ProjectileSpeed = 20.0f;
    HapticType ProjectileHitHapticType = HapticType::None;
    float ProjectileHitShakeValue = 0;
    float ProjectileHitShakeDuration = 0;
    // The name of the hero's object template ("HeroTemplates/<name>.json"); empty when he has none.
    std::string TemplateName{};
    Sprite UnlockedHeroIcon{};

    // Recomputes IsPlayable from the id and the template name.
    void Normalize();

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("HeroID", self.HeroID);
        v.Member("HeroName", self.HeroName);
        v.Member("LogicType", self.LogicType);
        v.Member("DeathPresentationDuration", self.DeathPresentationDuration);
        v.Member("ExclusiveSkills", self.ExclusiveSkills);
        v.Member("BasicAttackSound", self.BasicAttackSound);
        v.Member("ProjectileSpeed", self.ProjectileSpeed);
        v.Member("ProjectileHitHapticType", self.ProjectileHitHapticType);
        v.Member("ProjectileHitShakeValue", self.ProjectileHitShakeValue);
        v.Member("ProjectileHitShakeDuration", self.ProjectileHitShakeDuration);
        v.Member("TemplateName", self.TemplateName);
        v.Member("UnlockedHeroIcon", self.UnlockedHeroIcon);
    }
};

// The heroes' configuration table.
class HeroDatabaseSO {
public:
    std::vector<std::shared_ptr<HeroConfig>> Heroes;
    std::vector<HeroAssetConfig> HeroAssets;
    // The heroes' object templates, by TemplateName; set by whoever loads them (none until then).
    std::shared_ptr<const engine::TemplateLibrary> HeroTemplates;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Heroes", self.Heroes);
    }

    // Drops the missing entries and normalises the others; call after reading content.
    void Normalize();

    // The first present hero with that id; none when the database has no such hero.
    const HeroConfig* GetHeroConfig(int heroId) const;
    // As GetHeroConfig, for a playable hero only.
    const HeroConfig* TryGetPlayableHero(int heroId) const;
    // The first playable hero in table order; none when there is none.
    const HeroConfig* GetDefaultPlayableHero() const;
    // The first assets entry of that hero; none when the database has none.
    const HeroAssetConfig* TryGetHeroAssets(int heroId) const;
    // The hero's object template; none without templates or when they hold none of his TemplateName.
    const engine::GameObject* FindHeroTemplate(const HeroConfig& hero) const;
};

}  // namespace game
