#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "roguelike/stat_upgrade_infor.h"
#include "screens/roguelike/card_star_vfx_settings.h"
#include "screens/roguelike/upgrade_card_look.h"

namespace engine {
class Button;
class Image;
class Text;
class UIParticle;
}  // namespace engine

namespace game {

class HeroStatCardData;
class PlayerControl;
class RoguelikeOfferPopup;
class StatUpgradeDatabaseSO;

// The card view of a hero stat upgrade: picture, rarity, stat name, description, the value before and
// after, a rarity background and a star effect. Bound to a popup slot, a press picks the slot; unbound, it
// applies its upgrade itself. Every reference is optional; a star effect outside the card is dropped. The
// texts follow the language. Main thread only.
class UIStatUpgradeItem : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Image> iconDes;
    engine::ObjectLink<engine::Text> rarityType;
    engine::ObjectLink<engine::Text> statsType;
    engine::ObjectLink<engine::Text> description;
    engine::ObjectLink<engine::Image> iconStat;
    engine::ObjectLink<engine::Text> stat_Old;
    engine::ObjectLink<engine::Text> stat_New;
    engine::ObjectLink<engine::Button> selectBtn;
    engine::ObjectLink<engine::Image> background;
    engine::ObjectLink<engine::Image> rarityBackground;
    std::shared_ptr<StatUpgradeDatabaseSO> statUpgradeDatabase;
    engine::ObjectLink<engine::UIParticle> starVfx;
    CardStarVfxSettings starVfxByRarity;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("iconDes", self.iconDes);
        v.Member("rarityType", self.rarityType);
        v.Member("statsType", self.statsType);
        v.Member("description", self.description);
        v.Member("iconStat", self.iconStat);
        v.Member("stat_Old", self.stat_Old);
        v.Member("stat_New", self.stat_New);
        v.Member("selectBtn", self.selectBtn);
        v.Member("background", self.background);
        v.Member("rarityBackground", self.rarityBackground);
        v.Member("starVfx", self.starVfx);
        v.Member("starVfxByRarity", self.starVfxByRarity);
    }

    // Binds the view to a slot of the popup; presses then pick that slot.
    void ConfigureRogueLikeSelection(RoguelikeOfferPopup* popup, int slotIndex);
    void SetSelectionInteractable(bool interactable);
    // Cancels a pending start of the star effect and stops and hides it.
    void ResetStarVfxToInitialState();
    // Shows the card with the values it was drawn with; nothing for a missing card. A missing player is
    // the registered hero.
    void SetData(const HeroStatCardData* cardData, PlayerControl* player = nullptr);
    // Shows an upgrade with the hero's current value and the value after it (0 and the upgrade's Value
    // without a hero).
    void SetData(const StatUpgradeInfor& info, PlayerControl* player = nullptr);
    // Bound: the popup picks the slot. Unbound: the upgrade goes to the hero's run statistics and a paused
    // run resumes. Nothing before the view shows a stat.
    void OnSelectUpgrade();

    RoguelikeOfferPopup* Popup() const { return popup_; }
    int SlotIndex() const { return slotIndex_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void Render(float currentValue, float newValue);
    void RefreshLocalizedTexts();
    void ApplyRarityBackground(RarityType rarity);
    void SetStarVfxActive(bool on);
    engine::Task<> PlayStarVfxAfterActivationAsync(int version);
    void OnLanguageChanged(std::string language);
    void SubscribeLanguageChanges(bool subscribe);

    UpgradeCardBackgrounds backgrounds_;
    int starVfxVersion_ = 0;
    RoguelikeOfferPopup* popup_ = nullptr;
    int slotIndex_ = -1;
    std::optional<StatUpgradeInfor> statInfo_;
    engine::Ref<PlayerControl> player_;
};

}  // namespace game
