#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/presentation/hero_feedback_configs.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ramp.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle.h"
#include "screens/run/status_screens/status_screen_base_logic.h"
#include "ui/widgets/bars/image_slider.h"

namespace game {

class CombatStats;
enum class StatsType : int32_t;

// The in-run panel of the hero's statistics: health, level and experience, the campaign stage, the five
// attack values (counting to a new value), the boss bar in place of the top information, an effect on the
// stat an upgrade raised and the full-screen flash of a hit. It only reads the registered hero and raises
// the flash's two events. Its tweens are bound to its object: once it is destroyed nothing writes to it.
// Every reference is optional (template links, complete types for their resolution); a missing one skips
// what uses it. Main thread only.
class UICombatStatsController final : public engine::Behaviour {
public:
    static constexpr float MaxDisplayValue = 1e12f;
    static constexpr float kValueCountSeconds = 0.4f;
    static constexpr float kBarSmoothSeconds = 0.25f;

    engine::ObjectLink<ImageSlider> healthImageSlide;
    engine::ObjectLink<engine::Text> healthText;
    engine::ObjectLink<engine::Image> heroTakeDamageVfxImage;
    // Set up by the screen's owner; the defaults when none.
    std::shared_ptr<HeroTakeDamageVfxConfigSO> heroTakeDamageVfxConfig;
    engine::ObjectLink<ImageSlider> expImageSlide;
    engine::ObjectLink<engine::Text> levelText;
    engine::ObjectLink<engine::Text> expText;
    engine::ObjectLink<engine::Text> stageText;
    engine::ObjectLink<ImageSlider> stageProgressImageSlide;
    engine::ObjectLink<engine::GameObject> topInfor;
    engine::ObjectLink<engine::GameObject> bossHealthBar;
    engine::ObjectLink<ImageSlider> bossHealthImageSlide;
    float bossHealthSmoothDuration = 0.25f;
    float baseExpRequired = 100;
    float expMultiplierPerLevel = 1.5f;
    engine::ObjectLink<engine::Text> damageText;
    engine::ObjectLink<engine::Text> rangeText;
    engine::ObjectLink<engine::Text> rateText;
    engine::ObjectLink<engine::Text> critChanceText;
    engine::ObjectLink<engine::Text> critDamageText;
    engine::ObjectLink<engine::Image> rateIcon;
    engine::ObjectLink<engine::Image> rateBackground;
    engine::ObjectLink<engine::UIParticle> damageUpgradeVfx;
    engine::ObjectLink<engine::UIParticle> rangeUpgradeVfx;
    engine::ObjectLink<engine::UIParticle> rateUpgradeVfx;
    engine::ObjectLink<engine::UIParticle> critChanceUpgradeVfx;
    engine::ObjectLink<engine::UIParticle> critDamageUpgradeVfx;

    template <class V>
    static void Describe(V& v, UICombatStatsController& c) {
        v.Member("healthImageSlide", c.healthImageSlide);
        v.Member("healthText", c.healthText);
        v.Member("heroTakeDamageVfxImage", c.heroTakeDamageVfxImage);
        v.Member("expImageSlide", c.expImageSlide);
        v.Member("levelText", c.levelText);
        v.Member("expText", c.expText);
        v.Member("stageText", c.stageText);
        v.Member("stageProgressImageSlide", c.stageProgressImageSlide);
        v.Member("topInfor", c.topInfor);
        v.Member("bossHealthBar", c.bossHealthBar);
        v.Member("bossHealthImageSlide", c.bossHealthImageSlide);
        v.Member("bossHealthSmoothDuration", c.bossHealthSmoothDuration);
        v.Member("baseExpRequired", c.baseExpRequired);
        v.Member("expMultiplierPerLevel", c.expMultiplierPerLevel);
        v.Member("damageText", c.damageText);
        v.Member("rangeText", c.rangeText);
        v.Member("rateText", c.rateText);
        v.Member("critChanceText", c.critChanceText);
        v.Member("critDamageText", c.critDamageText);
        v.Member("rateIcon", c.rateIcon);
        v.Member("rateBackground", c.rateBackground);
        v.Member("damageUpgradeVfx", c.damageUpgradeVfx);
        v.Member("rangeUpgradeVfx", c.rangeUpgradeVfx);
        v.Member("rateUpgradeVfx", c.rateUpgradeVfx);
        v.Member("critChanceUpgradeVfx", c.critChanceUpgradeVfx);
        v.Member("critDamageUpgradeVfx", c.critDamageUpgradeVfx);
    }

    UICombatStatsController() = default;
    // The copy keeps the references and configuration and starts with no animation.
    UICombatStatsController(const UICombatStatsController& other);

    // prefix + the value (NaN as 0, within ±MaxDisplayValue, at most decimals 0..2, trailing zeros dropped,
    // "." as the mark) + suffix, built in the panel's one buffer; the text changes only when it differs.
    void SetCompactNumberText(engine::Text* text, const char* prefix, float value, int decimals,
                              const char* suffix);
    void UpdateStageUI();
    void UpdateLevelAndExpUI();
    void UpdateHealthUI();
    // A text counting from the number on screen to a new value, stepped by the panel's own frame update, so
    // a panel that is disabled or destroyed is never written afterwards and a count allocates nothing.
    struct ValueCount {
        engine::Ref<engine::Text> text;
        float* last = nullptr;
        int decimals = 0;
        const char* prefix = "";
        const char* suffix = "";
        engine::Ramp ramp;
    };
    // Counts text from the value last shown (last) to value over 0.4 s of game time; at once when nothing
    // was shown.
    void AnimateText(engine::Text* text, float& last, float value, ValueCount& count, int decimals,
                     const char* prefix, const char* suffix);
    void UpdateRateTextColor(bool slowed);
    void UpdateBossHealthUI(float current, float max, bool visible);
    void PlayStatUpgradeVfx(StatsType stat);
    void PlayHeroTakeDamageVfx();
    void RefreshAllUI();
    // The experience the level needs: the configured table, else baseExpRequired x multiplier^(level - 1).
    float GetRequiredExp(int level) const;

    bool IsDamageFlashActive() const { return isDamageFlashActive_; }
    // The flash's alpha t seconds into it, with the configuration's timings.
    float DamageFlashAlphaAt(float t) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    static constexpr std::size_t kCharBufferSize = 64;

    void Subscribe();
    void Unsubscribe();
    // One overlay logic per status effect, anchored at the flash image; made once, without the image none.
    void EnsureStatusScreens();
    void ForgetShownValues();
    void CancelAnimations();
    void StepCount(ValueCount& count);
    void CompleteDamageFlash();
    void SetFlashAlpha(float alpha);
    const HeroTakeDamageVfxConfigSO& FlashConfig() const;
    // The registered hero's statistics, or nullptr.
    static CombatStats* HeroStats();

    void OnHealthChanged();
    void OnDamageChanged();
    void OnRangeChanged();
    void OnRateChanged();
    void OnCriticalChanceChanged();
    void OnCriticalDamageChanged();
    void OnStatUpgradeApplied(StatsType stat);
    void OnLevelOrExperienceChanged();
    void OnCombatStatsInitialized();
    void OnKillProgressChanged();
    void OnBossHealthChanged(float current, float max, bool visible);
    void OnPlayerTookDamage();
    void OnLanguageChanged(std::string language);

    // Appends the number to charBuffer at charLength_.
    void AppendCompactNumber(float value, int decimals);
    void AppendChars(const char* chars);

    char charBuffer[kCharBufferSize] = {};
    std::size_t charLength_ = 0;
    float lastDamage_ = -1, lastRange_ = -1, lastRate_ = -1, lastCritChance_ = -1, lastCritDamage_ = -1;
    ValueCount rangeCount_, rateCount_, critChanceCount_, critDamageCount_;
    engine::Tween flashTween_;
    bool isDamageFlashActive_ = false;
    engine::Vector4 originalRateColor_{1.0f};
    std::string originalRateIcon_, originalRateBackground_;
    bool hasOriginalRateLook_ = false;
    bool started_ = false;
    std::vector<std::unique_ptr<StatusScreenBaseLogic>> statusScreens_;
    int cachedLevel_ = -1;
    std::string cachedLevelText_;
    int cachedExpShown_ = -1, cachedExpRequired_ = -1;
    std::string cachedExpText_;
};

}  // namespace game
