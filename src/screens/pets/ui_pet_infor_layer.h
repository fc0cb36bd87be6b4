#pragma once

#include <string>
#include <vector>

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "equipment/stats_type.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/pet_bindable_layer.h"
#include "ui/widgets/bars/image_slider.h"

namespace game {

class PetEffectInfoView;

// The popup of one pet: rarity header, name, icon, level, damage now and after the next upgrade, the bonus
// it gives while equipped, its level-gated effects, the shard progress of a locked pet and the buttons that
// unlock, upgrade, equip and take it off. It reads the pet state and starts the pet commands; a result that
// arrives after a rebind or a stack clear (bindVersion) is dropped. Main thread only.
class UIPetInforLayer : public LayerBase, public PetBindableLayer {
public:
    UIPetInforLayer() : LayerBase(LayerType::PetInforLayer) {}

    engine::ObjectLink<engine::Image> headerInforBackground;
    engine::ObjectLink<engine::Image> headerTagBackground;
    engine::ObjectLink<engine::Text> headerTagName;
    engine::ObjectLink<engine::Image> petIcon;
    engine::ObjectLink<engine::Text> petName;
    engine::ObjectLink<engine::Text> petLevel;
    engine::ObjectLink<engine::Text> damageInfo;
    engine::ObjectLink<engine::Text> damageNextInfo;
    engine::ObjectLink<engine::GameObject> damageUpgradePreview;
    engine::ObjectLink<engine::Text> attackRateInfo;
    engine::ObjectLink<engine::Text> attackRateNextInfo;
    engine::ObjectLink<engine::GameObject> attackRateUpgradePreview;
    engine::ObjectLink<engine::Image> statIcon;
    engine::ObjectLink<engine::Text> buffName;
    engine::ObjectLink<engine::Text> buffInfo;
    Sprite healthStatIcon, damageStatIcon, rangeStatIcon, attackRateStatIcon, criticalChanceStatIcon,
        criticalDamageStatIcon, knockBackStatIcon, goldMulStatIcon, lifeStealStatIcon, targetStatIcon;
    engine::ObjectLink<engine::RectTransform> effectsContent;
    engine::ObjectLink<PetEffectInfoView> effectTemplate;
    engine::ObjectLink<engine::GameObject> unlockProgress;
    engine::ObjectLink<ImageSlider> progressSlider;
    engine::ObjectLink<engine::Text> progressText;
    engine::ObjectLink<engine::Image> shardBackground;
    engine::ObjectLink<engine::Image> shardIcon;
    engine::ObjectLink<engine::GameObject> buttonGroup;
    engine::ObjectLink<engine::Button> equipButton;
    engine::ObjectLink<engine::Button> unlockButton;
    engine::ObjectLink<engine::Button> unequipButton;
    engine::ObjectLink<engine::Button> upgradeButton;
    engine::ObjectLink<engine::Button> closeButton;
    Sprite upgradeReadySprite;
    Sprite upgradeLockedSprite;
    engine::ObjectLink<engine::Image> upgradeTintImage;
    engine::Vector4 upgradeReadyColor{1, 1, 1, 1};
    engine::Vector4 upgradeLockedColor{0.55f, 0.55f, 0.55f, 1};
    engine::ObjectLink<engine::Text> requiredShards;
    engine::ObjectLink<engine::Image> requiredShardsBG;
    engine::ObjectLink<engine::Image> requiredShardsIcon;
    engine::ObjectLink<engine::Text> requiredFood;
    engine::ObjectLink<engine::Image> requiredFoodIcon;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("headerInforBackground", self.headerInforBackground);
        v.Member("headerTagBackground", self.headerTagBackground);
        v.Member("headerTagName", self.headerTagName);
        v.Member("petIcon", self.petIcon);
        v.Member("petName", self.petName);
        v.Member("petLevel", self.petLevel);
        v.Member("damageInfo", self.damageInfo);
        v.Member("damageNextInfo", self.damageNextInfo);
        v.Member("damageUpgradePreview", self.damageUpgradePreview);
        v.Member("attackRateInfo", self.attackRateInfo);
        v.Member("attackRateNextInfo", self.attackRateNextInfo);
        v.Member("attackRateUpgradePreview", self.attackRateUpgradePreview);
        v.Member("statIcon", self.statIcon);
        v.Member("buffName", self.buffName);
        v.Member("buffInfo", self.buffInfo);
        v.Member("healthStatIcon", self.healthStatIcon);
        v.Member("damageStatIcon", self.damageStatIcon);
        v.Member("rangeStatIcon", self.rangeStatIcon);
        v.Member("attackRateStatIcon", self.attackRateStatIcon);
        v.Member("criticalChanceStatIcon", self.criticalChanceStatIcon);
        v.Member("criticalDamageStatIcon", self.criticalDamageStatIcon);
        v.Member("knockBackStatIcon", self.knockBackStatIcon);
        v.Member("goldMulStatIcon", self.goldMulStatIcon);
        v.Member("lifeStealStatIcon", self.lifeStealStatIcon);
        v.Member("targetStatIcon", self.targetStatIcon);
        v.Member("effectsContent", self.effectsContent);
        v.Member("effectTemplate", self.effectTemplate);
        v.Member("unlockProgress", self.unlockProgress);
        v.Member("progressSlider", self.progressSlider);
        v.Member("progressText", self.progressText);
        v.Member("shardBackground", self.shardBackground);
        v.Member("shardIcon", self.shardIcon);
        v.Member("buttonGroup", self.buttonGroup);
        v.Member("equipButton", self.equipButton);
        v.Member("unlockButton", self.unlockButton);
        v.Member("unequipButton", self.unequipButton);
        v.Member("upgradeButton", self.upgradeButton);
        v.Member("closeButton", self.closeButton);
        v.Member("upgradeReadySprite", self.upgradeReadySprite);
        v.Member("upgradeLockedSprite", self.upgradeLockedSprite);
        v.Member("upgradeTintImage", self.upgradeTintImage);
        v.Member("upgradeReadyColor", self.upgradeReadyColor);
        v.Member("upgradeLockedColor", self.upgradeLockedColor);
        v.Member("requiredShards", self.requiredShards);
        v.Member("requiredShardsBG", self.requiredShardsBG);
        v.Member("requiredShardsIcon", self.requiredShardsIcon);
        v.Member("requiredFood", self.requiredFood);
        v.Member("requiredFoodIcon", self.requiredFoodIcon);
    }

    // The enabled instance; none otherwise.
    static UIPetInforLayer* Active() { return active_.Get(); }
    static void ClearActive() { active_ = nullptr; }
    engine::RectTransform* UnlockButtonTarget() const;
    engine::RectTransform* EquipButtonTarget() const;
    int PetId() const { return petId_; }
    int BindVersion() const { return bindVersion_; }
    // A command flow started from a button is running; the four action buttons wait for it.
    bool FlowRunning() const { return flowsRunning_ > 0; }

    // Shows the pet; every flow still waiting for an earlier binding drops its result.
    void Bind(int petId) override;
    void Refresh();
    void RefreshStats(int level, bool owned);
    void RefreshEquippedBonus();
    void RebuildButtonLayout();

    // The buttons.
    void Equip();
    void Unlock();
    void Unequip();
    void Upgrade();
    void Close();

    engine::Task<void> UnlockSelected();
    engine::Task<void> UpgradeSelected();
    engine::Task<void> EquipSelected();
    engine::Task<void> UnequipSelected();

    // The bonus stat's icon and localised name (the enum name when it has none).
    Sprite GetBonusStatIcon(StatsType stat) const;
    static std::string GetBonusStatName(StatsType stat);
    // "0.##" in the invariant culture.
    static std::string FormatStat(float value);

    void ShowLayerAsync() override;
    void OnStackClear() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    using Flow = engine::Task<void> (UIPetInforLayer::*)();
    // Runs one flow with the action buttons held; a failure of the flow or of its completion is logged with
    // the layer and the pet, and the buttons come back in every case.
    engine::Task<void> RunGuarded(Flow flow, const char* name);
    void StartFlow(Flow flow, const char* name);
    void SetActionButtonsInteractable(bool interactable);
    void SetStatValues(engine::Text* current, engine::Text* next, engine::GameObject* preview, float value,
                       float nextValue, bool previewAllowed);
    void SetUpgradeButtonSprite(bool ready);
    void RefreshEffects(int level);
    void BindButtons(bool bind);

    static inline engine::Ref<UIPetInforLayer> active_;

    std::vector<engine::Ref<PetEffectInfoView>> effectViews_;
    int petId_ = 0;
    int bindVersion_ = 0;
    int flowsRunning_ = 0;
};

}  // namespace game
