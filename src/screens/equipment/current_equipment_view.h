#pragma once

#include <memory>
#include <string>

#include "config/sprite.h"
#include "core/rarity_type.h"
#include "data/records/equipment_type.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/notify/notify_element.h"

namespace game {

class EquipmentDatabaseSO;
struct EquipmentConfigSO;

// One worn slot: the item of its type with the slot's level, or the default sprites when empty. Its
// button opens the worn item's info popup. While a flight heads here it shows the placeholder.
class CurrentEquipmentView final : public engine::Behaviour {
public:
    // When unset, the catalogue of ConfigHolder.
    std::shared_ptr<const EquipmentDatabaseSO> equipmentDatabase;
    game::EquipmentType equipmentType = game::EquipmentType::HeadArmor;
    engine::ObjectLink<engine::Image> equipmentBackground;
    engine::ObjectLink<engine::Image> equipmentIcon;
    engine::ObjectLink<engine::Text> slotLevelText;
    Sprite defaultEquipmentBackground;
    Sprite defaultEquipmentIcon;
    // When unset, the button on the view's own object.
    engine::ObjectLink<engine::Button> unequipButton;
    engine::ObjectLink<NotifyElement> upgradeNotify;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("equipmentType", self.equipmentType);
        v.Member("equipmentBackground", self.equipmentBackground);
        v.Member("equipmentIcon", self.equipmentIcon);
        v.Member("slotLevelText", self.slotLevelText);
        v.Member("defaultEquipmentBackground", self.defaultEquipmentBackground);
        v.Member("defaultEquipmentIcon", self.defaultEquipmentIcon);
        v.Member("unequipButton", self.unequipButton);
        v.Member("upgradeNotify", self.upgradeNotify);
    }

    game::EquipmentType EquipmentType() const { return equipmentType; }
    bool hideItemForAnimation() const { return hideItemForAnimation_; }

    // Shows the slot's worn item, or empty when it is missing, unknown to the catalogue or of another type.
    void Refresh();
    void SetItemAnimationVisible(bool visible);
    // Opens the worn item's info popup.
    void HandlePress();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void SetEmpty();
    void SetData(const EquipmentConfigSO& config, RarityType rarity, int level);
    void RefreshNotify();
    void HandleLanguageChanged(std::string language);
    const EquipmentDatabaseSO* Catalogue() const;

    bool hideItemForAnimation_ = false;
};

}  // namespace game
