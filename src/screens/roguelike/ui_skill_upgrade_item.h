#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/sprite.h"
#include "core/rarity_type.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "roguelike/new_skill_card_data.h"
#include "roguelike/skill_upgrade_card_data.h"
#include "screens/roguelike/card_star_vfx_settings.h"
#include "screens/roguelike/upgrade_card_look.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class UIParticle;
}  // namespace engine

namespace game {

class PlayerControl;
class RoguelikeOfferPopup;
class StatUpgradeDatabaseSO;

// The card view of a new skill or of an upgrade of a running skill: picture, rarity, name, description,
// the new skill's damage and cooldown or the upgrade's value before and after, a background and a star
// effect that plays once the card's slot shows. Bound to a popup slot, a press picks the slot; unbound, it
// applies its card itself. Every reference is optional; a star effect outside the card is ignored. The texts
// follow the language. Main thread only.
class UISkillUpgradeItem : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Image> iconDes;
    engine::ObjectLink<engine::Text> rarityType;
    engine::ObjectLink<engine::Text> skillName;
    engine::ObjectLink<engine::Text> description;
    engine::ObjectLink<engine::Button> selectBtn;
    engine::ObjectLink<engine::Image> background;
    engine::ObjectLink<engine::Image> rarityBackground;
    Sprite unlockSkillBackground;
    std::shared_ptr<StatUpgradeDatabaseSO> statUpgradeDatabase;
    engine::ObjectLink<engine::UIParticle> starVfx;
    CardStarVfxSettings starVfxByRarity;
    engine::ObjectLink<engine::GameObject> newSkillStatsContainer;
    engine::ObjectLink<engine::Text> baseDamageText;
    engine::ObjectLink<engine::Text> baseCooldownText;
    engine::ObjectLink<engine::GameObject> upgradeStatsContainer;
    engine::ObjectLink<engine::Image> statIcon;
    engine::ObjectLink<engine::Text> statNameText;
    engine::ObjectLink<engine::Text> stat_Old;
    engine::ObjectLink<engine::Text> stat_New;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("iconDes", self.iconDes);
        v.Member("rarityType", self.rarityType);
        v.Member("skillName", self.skillName);
        v.Member("description", self.description);
        v.Member("selectBtn", self.selectBtn);
        v.Member("background", self.background);
        v.Member("rarityBackground", self.rarityBackground);
        v.Member("unlockSkillBackground", self.unlockSkillBackground);
        v.Member("starVfx", self.starVfx);
        v.Member("starVfxByRarity", self.starVfxByRarity);
        v.Member("newSkillStatsContainer", self.newSkillStatsContainer);
        v.Member("baseDamageText", self.baseDamageText);
        v.Member("baseCooldownText", self.baseCooldownText);
        v.Member("upgradeStatsContainer", self.upgradeStatsContainer);
        v.Member("statIcon", self.statIcon);
        v.Member("statNameText", self.statNameText);
        v.Member("stat_Old", self.stat_Old);
        v.Member("stat_New", self.stat_New);
    }

    // Binds the view to a slot of the popup; presses then pick that slot.
    void ConfigureRogueLikeSelection(RoguelikeOfferPopup* popup, int slotIndex);
    void SetSelectionInteractable(bool interactable);
    // Cancels a pending start of the star effect and stops and hides it.
    void ResetStarVfxToInitialState();
    // Starts the star effect the card asks for; the offer's appear animation calls it once the slot shows.
    void PlayStarVfxWhenVisible();
    // Shows the card; a missing card only clears the one shown. A missing player is the registered hero.
    void SetData(const NewSkillCardData* data, PlayerControl* player = nullptr);
    void SetData(const SkillUpgradeCardData* data, PlayerControl* player = nullptr);
    // Bound: the popup picks the slot. Unbound, with a hero: the upgrade goes to the running skill, or the
    // new skill joins the hero when his weapon supports it; then a paused run resumes.
    void OnSelectCard();

    RoguelikeOfferPopup* Popup() const { return popup_; }
    int SlotIndex() const { return slotIndex_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void RenderNewSkill(const NewSkillCardData& card);
    void RenderSkillUpgrade(const SkillUpgradeCardData& card);
    void RefreshLocalizedTexts();
    void RefreshNewSkillText(const NewSkillCardData& card);
    void RefreshSkillUpgradeText();
    void RefreshStatNameText(const SkillUpgradeCardData& card);
    void ApplyRarityBackground(RarityType rarity);
    void ApplyUnlockSkillBackground();
    // The effect is kept only while it lies inside this card.
    void CacheStarVfx();
    engine::UIParticle* StarVfx() const;
    void SetStarVfxActive(bool on);
    engine::Task<> PlayStarVfxAfterActivationAsync(int version);
    void OnLanguageChanged(std::string language);
    void SubscribeLanguageChanges(bool subscribe);

    UpgradeCardBackgrounds backgrounds_;
    int starVfxVersion_ = 0;
    engine::Ref<engine::Transform> starVfxRoot_;
    RoguelikeOfferPopup* popup_ = nullptr;
    int slotIndex_ = -1;
    std::optional<NewSkillCardData> newSkillCard_;
    std::optional<SkillUpgradeCardData> skillUpgradeCard_;
    engine::Ref<PlayerControl> player_;
    // Whether, and with which rarity, the star effect plays once the card shows.
    bool showStarVfx_ = false;
    RarityType starVfxRarity_ = RarityType::Legendary;
};

}  // namespace game
