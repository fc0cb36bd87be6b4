#pragma once

#include <functional>
#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/main_menu_upgrade_manager.h"
#include "ui/widgets/bars/image_slider.h"

namespace game {

// One main-menu upgrade card: level, rank progress, name, icon, the value now and after a purchase, and the
// price (red when the gold does not cover it). Its button buys a level: a success bounces the card (and
// pulses it on a breakthrough), a shortage tells "ui_not_enough_gold" and shakes it. Every reference is
// optional. Main thread only.
class UIPlayerStatsUpgradeMenuItem : public engine::Behaviour {
public:
    static constexpr engine::Vector4 kCannotAffordColor{1.0f, 0.0f, 0.0f, 1.0f};

    engine::ObjectLink<engine::Text> levelText;
    engine::ObjectLink<engine::Text> statNameText;
    engine::ObjectLink<engine::Text> statValueText;
    engine::ObjectLink<engine::Text> nextStatValueText;
    engine::ObjectLink<engine::Text> costText;
    engine::ObjectLink<engine::Text> levelProgressText;
    engine::ObjectLink<engine::Image> iconImage;
    engine::ObjectLink<engine::Image> bgImage;
    engine::ObjectLink<engine::Image> bgCostUpgrade;
    engine::ObjectLink<engine::Button> upgradeButton;
    engine::ObjectLink<ImageSlider> levelProgressSlider;
    float breakthroughScaleMultiplier = 1.12f;
    float breakthroughFeedbackDuration = 0.35f;
    engine::ObjectLink<engine::Transform> upgradeBounceTarget;
    float upgradeBounceDuration = 0.3f;
    engine::AnimationCurve upgradeBounceCurve{
        {{0.0f, 1.0f}, {0.18f, 0.9f}, {0.5f, 1.18f}, {0.62f, 1.17f}, {1.0f, 1.0f}}};
    float levelProgressSmoothDuration = 0.25f;
    std::string maxHpIcon;
    std::string incomeIcon;
    std::string powerUpIcon;
    std::string attackTargetIcon;
    std::string bgCanAffordSprite;
    std::string bgCannotAffordSprite;
    std::string bgCostCanAffordSprite;
    std::string bgCostCannotAffordSprite;
    engine::ObjectLink<engine::Transform> insufficientResourceShakeTarget;
    float insufficientResourceShakeDuration = 0.5f;
    float insufficientResourceShakeAmplitude = 2.0f;
    int insufficientResourceShakeCount = 3;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("levelText", self.levelText);
        v.Member("statNameText", self.statNameText);
        v.Member("statValueText", self.statValueText);
        v.Member("nextStatValueText", self.nextStatValueText);
        v.Member("costText", self.costText);
        v.Member("levelProgressText", self.levelProgressText);
        v.Member("iconImage", self.iconImage);
        v.Member("bgImage", self.bgImage);
        v.Member("bgCostUpgrade", self.bgCostUpgrade);
        v.Member("upgradeButton", self.upgradeButton);
        v.Member("levelProgressSlider", self.levelProgressSlider);
        v.Member("upgradeBounceTarget", self.upgradeBounceTarget);
        v.Member("maxHpIcon", self.maxHpIcon);
        v.Member("incomeIcon", self.incomeIcon);
        v.Member("powerUpIcon", self.powerUpIcon);
        v.Member("attackTargetIcon", self.attackTargetIcon);
        v.Member("bgCanAffordSprite", self.bgCanAffordSprite);
        v.Member("bgCannotAffordSprite", self.bgCannotAffordSprite);
        v.Member("bgCostCanAffordSprite", self.bgCostCanAffordSprite);
        v.Member("bgCostCannotAffordSprite", self.bgCostCannotAffordSprite);
        v.Member("insufficientResourceShakeTarget", self.insufficientResourceShakeTarget);
    }

    // Stores the upgrade and the callback run after a purchase, then refreshes.
    void Setup(MainMenuUpgradeType type, std::function<void()> onPurchased);
    // From the upgrade's saved state; nothing before Setup or when the state cannot be built.
    void RefreshUI();
    // The button's press.
    void OnUpgradeButtonClicked();

    MainMenuUpgradeType type() const { return type_; }
    bool isSetUp() const { return setUp_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
    void OnLanguageChanged(std::string language);

private:
    // The price colour as authored, before a refresh first colours it (a controller may refresh its cards
    // before they wake).
    void CaptureAuthoredCostColor();
    engine::Transform* BounceTarget() const;
    engine::Transform* ShakeTarget() const;
    void PlayBounce();
    void PlayBreakthroughPulse();
    void PlayShake();
    void StopBounce();
    void StopPulse();
    void StopShake();
    engine::Task<> BounceAsync(engine::Transform* target, engine::Vector3 scale, int version);
    engine::Task<> PulseAsync(engine::Vector3 scale, int version);
    engine::Task<> ShakeAsync(engine::Transform* target, engine::Quaternion rotation, int version);

    MainMenuUpgradeType type_ = MainMenuUpgradeType::MaxHP;
    std::function<void()> onPurchased_;
    bool setUp_ = false;
    int lastLevel_ = -1;
    engine::Vector4 costColor_{1.0f, 1.0f, 1.0f, 1.0f};
    bool costColorCaptured_ = false;
    int bounceVersion_ = 0;
    engine::Ref<engine::Transform> bounced_;
    engine::Vector3 bounceScale_{1.0f};
    int pulseVersion_ = 0;
    bool pulsing_ = false;
    engine::Vector3 pulseScale_{1.0f};
    int shakeVersion_ = 0;
    engine::Ref<engine::Transform> shaken_;
    engine::Quaternion shakeRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
