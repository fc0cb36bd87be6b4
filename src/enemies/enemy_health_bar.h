#pragma once

#include <string>
#include <string_view>

#include "engine/content/object_link.h"
#include "engine/fx/world_text.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/transform.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

// The floating combat text above an enemy: the last hit's number (larger, orange-red and with an icon on a
// critical hit), "+" and the amount for healing, and the words "MISS" and "BLOCK". One text shows at a
// time and a new one replaces it at once; it fades over damageDisplayDuration, turned to the main camera's
// pitch and roll, then hides. It draws no bar. The parts may be left empty in the template: they are then
// found by the names "DamageRoot", "Reward" and "Value". Showing allocates nothing. Main thread only.
class EnemyHealthBar final : public engine::Behaviour {
public:
    static constexpr std::string_view MissText = "MISS";
    static constexpr std::string_view BlockText = "BLOCK";
    static constexpr engine::Vector4 NormalDamageColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Vector4 CriticalDamageColor{252.0f / 255.0f, 94.0f / 255.0f, 20.0f / 255.0f,
                                                         1.0f};

    // Template fields; each may be missing.
    engine::ObjectLink<engine::Transform> damageRoot;  // holds the damage text and the critical icon
    engine::ObjectLink<engine::WorldText> damageText;
    engine::ObjectLink<engine::SpriteRenderer> criticalIcon;
    engine::ObjectLink<engine::Transform> rewardRoot;  // holds the healing text
    engine::ObjectLink<engine::WorldText> rewardText;
    float damageDisplayDuration = 1.0f;  // seconds every text shows and fades
    float criticalScale = 1.5f;          // of damageRoot for a critical hit

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("damageRoot", self.damageRoot);
        v.Member("damageText", self.damageText);
        v.Member("criticalIcon", self.criticalIcon);
        v.Member("rewardRoot", self.rewardRoot);
        v.Member("rewardText", self.rewardText);
        v.Member("damageDisplayDuration", self.damageDisplayDuration);
        v.Member("criticalScale", self.criticalScale);
    }

    // Hides any text; the health values are not shown.
    void Initialize(float currentHealth, float newMaxHealth);
    // The number of max(damage, 0) at one decimal at most.
    void ShowDamage(float damage, bool isCritical);
    void ShowHealing(float healedAmount);
    void ShowMiss() { ShowResultText(MissText); }
    void ShowBlock() { ShowResultText(BlockText); }
    // A word in the damage style: white, unscaled, no icon, centred.
    void ShowResultText(std::string_view text);

    // Fills the empty parts from the children's names.
    void ResolveReferences();
    // Critical with an icon (or no damageRoot): the authored layout, number beside the icon; otherwise the
    // label centred over damageRoot along its own right axis.
    void ApplyDamageTextLayout(bool criticalWithIcon);

    float RemainingTime() const { return remainingTime; }
    // The label fading now; nullptr while hidden.
    engine::WorldText* ShownText() const { return shownText.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // After every per-frame update while a text shows: the fade, then the turn to the camera.
    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void CacheDamageVisualDefaults();
    void ActivateFeedback(engine::Transform* root, engine::WorldText& label, engine::Vector4 color);
    void SetFeedbackVisualActive(bool active);
    void ShowCriticalIcon(bool shown);
    bool IsCriticalIconShowing() const;
    void SetDamageRootScale(float factor);
    void SetNumberText(engine::WorldText& label, bool withPlusSign, float value);
    void TurnToCamera();

    bool defaultsCached = false;
    engine::Vector4 iconColor{1.0f};
    engine::Vector3 damageRootScale{1.0f};
    engine::Vector3 rewardRootScale{1.0f};
    engine::Vector4 damageColor{1.0f};
    engine::Vector4 rewardColor{1.0f};
    engine::Vector3 damageTextPosition{0.0f};
    float damageTextPivotX = 0.5f;
    engine::WorldTextAlignment damageTextAlignment = engine::WorldTextAlignment::Center;

    float remainingTime = 0;
    engine::Ref<engine::Transform> shownRoot;
    engine::Ref<engine::WorldText> shownText;
    engine::Vector4 shownColor{1.0f};
    // The number texts are built here, so a steady stream of hits allocates nothing.
    std::string textScratch;
};

}  // namespace game
