#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/equipment_set_type.h"
#include "core/rarity_type.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "equipment/stats_type.h"
#include "ui/layers/equipment_info_popup_base.h"

namespace game {

class EquipmentConfigSO;
struct EquippedEquipmentSlotSaveData;
struct EquipmentItemSaveData;

// The popup of one owned item: name, rarity, slot level, main stat with the next level's gain, sub-stats,
// set progress, and equip / unequip, upgrade and quick upgrade. It reads the save at every refresh and
// keeps no copy of the item; every action goes through a fresh equipment service and is committed through
// the dispatcher. Unset fields skip their step. Main thread only.
class UIPopupEquipmentInfor : public EquipmentInfoPopupBase {
public:
    // One sub-stat row per rarity above Common; only the count is used.
    static constexpr std::array<std::string_view, 5> SubStatRowNames = {
        "Uncommon_StatsBonus", "Rare_StatsBonus", "Epic_StatsBonus", "Legendary_StatsBonus",
        "Mythic_StatsBonus"};

    engine::ObjectLink<engine::Image> headerInforBackground;
    engine::ObjectLink<engine::Image> headerTagBackground;
    engine::ObjectLink<engine::Text> headerTagName;
    engine::ObjectLink<engine::Text> weaponNameText;
    engine::ObjectLink<engine::Image> equipmentBackground;
    engine::ObjectLink<engine::Image> equipmentIcon;
    engine::ObjectLink<engine::Text> slotLevelText;
    engine::ObjectLink<engine::Image> equipmentTypeBackground;
    engine::ObjectLink<engine::Image> equipmentTypeIcon;
    engine::ObjectLink<engine::Text> currentSlotLevelText;
    engine::ObjectLink<engine::Text> mainStatText;
    engine::ObjectLink<engine::Image> setBonusIcon;
    engine::ObjectLink<engine::Text> setBonusTitle;
    engine::ObjectLink<engine::Text> activeSetText;
    engine::ObjectLink<engine::Text> setBonusDescriptionText;
    engine::ObjectLink<engine::GameObject> setBonusNode;
    engine::ObjectLink<engine::GameObject> rubyUpgradeNode;
    engine::ObjectLink<engine::Text> rubyCostText;
    engine::ObjectLink<engine::GameObject> buttonGroup;
    engine::ObjectLink<engine::Button> upgradeButton;
    engine::ObjectLink<engine::Button> quickUpgradeButton;
    engine::ObjectLink<engine::Button> equipUnequipButton;
    engine::ObjectLink<engine::Button> closeButton;
    engine::ObjectLink<engine::Text> equipUnequipButtonText;
    std::vector<engine::ObjectLink<engine::GameObject>> subStatRows =
        std::vector<engine::ObjectLink<engine::GameObject>>(SubStatRowNames.size());
    std::vector<engine::ObjectLink<engine::Text>> subStatValueTexts =
        std::vector<engine::ObjectLink<engine::Text>>(SubStatRowNames.size());
    std::vector<engine::ObjectLink<engine::CanvasGroup>> subStatCanvasGroups =
        std::vector<engine::ObjectLink<engine::CanvasGroup>>(SubStatRowNames.size());

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("headerInforBackground", self.headerInforBackground);
        v.Member("headerTagBackground", self.headerTagBackground);
        v.Member("headerTagName", self.headerTagName);
        v.Member("weaponNameText", self.weaponNameText);
        v.Member("equipmentBackground", self.equipmentBackground);
        v.Member("equipmentIcon", self.equipmentIcon);
        v.Member("slotLevelText", self.slotLevelText);
        v.Member("equipmentTypeBackground", self.equipmentTypeBackground);
        v.Member("equipmentTypeIcon", self.equipmentTypeIcon);
        v.Member("currentSlotLevelText", self.currentSlotLevelText);
        v.Member("mainStatText", self.mainStatText);
        v.Member("setBonusIcon", self.setBonusIcon);
        v.Member("setBonusTitle", self.setBonusTitle);
        v.Member("activeSetText", self.activeSetText);
        v.Member("setBonusDescriptionText", self.setBonusDescriptionText);
        v.Member("setBonusNode", self.setBonusNode);
        v.Member("rubyUpgradeNode", self.rubyUpgradeNode);
        v.Member("rubyCostText", self.rubyCostText);
        v.Member("buttonGroup", self.buttonGroup);
        v.Member("upgradeButton", self.upgradeButton);
        v.Member("quickUpgradeButton", self.quickUpgradeButton);
        v.Member("equipUnequipButton", self.equipUnequipButton);
        v.Member("closeButton", self.closeButton);
        v.Member("equipUnequipButtonText", self.equipUnequipButtonText);
        v.Member("subStatRows", self.subStatRows);
        v.Member("subStatValueTexts", self.subStatValueTexts);
        v.Member("subStatCanvasGroups", self.subStatCanvasGroups);
    }

    // The Ruby cost's colours: affordable, available but too dear, not available.
    static inline const engine::Vector4 AffordableColor{0.25f, 0.82f, 0.35f, 1.0f};
    static inline const engine::Vector4 TooDearColor{0.91f, 0.24f, 0.22f, 1.0f};
    static inline const engine::Vector4 UnavailableColor{0.5f, 0.5f, 0.5f, 1.0f};
    // A sub-stat row the rarity does not unlock.
    static constexpr float LockedSubStatAlpha = 0.35f;

    using EquipmentInfoPopupBase::InitData;
    void InitData() override;
    void ShowLayerAsync() override;

    // Everything from the save, or the cleared popup when the item, the catalogue or its entry is missing.
    void Refresh();
    void SetStats(const EquipmentConfigSO& config, RarityType rarity, int level, bool worn);
    void SetSetBonus(EquipmentSetType setType);
    void SetEquipmentActions(const EquippedEquipmentSlotSaveData* wornSlot);

    // At most three decimals, half away from zero, trailing zeros dropped, invariant culture.
    static std::string FormatValue(float value);
    // The localised stat name; the member name for a stat without a key.
    static std::string GetStatDisplayName(StatsType statsType);
    static std::string GetRarityName(RarityType rarity);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

    void OnEquipUnequipClicked();
    void OnUpgradeClicked();
    void OnQuickUpgradeClicked();
    void OnCloseClicked();

private:
    const EquipmentItemSaveData* FindItem() const;
    void Clear();
    void BindButtons();
    void UnbindButtons();
    void HandleLanguageChanged(std::string language);
    template <class Operation>
    void UpgradeWornSlot(Operation operation);
};

}  // namespace game
