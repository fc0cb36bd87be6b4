#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/equipment_set_type.h"
#include "config/sprite.h"
#include "data/records/equipment_type.h"

namespace game {

// A hero stat kind; its members are listed in equipment/stats_type.h.
enum class StatsType : int32_t;

// One stat line of an item: its value at slot level 1, before any rarity bonus.
struct EquipmentStatBonus {
    game::StatsType StatsType{};
    float BonusValue = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("StatsType", self.StatsType);
        v.Member("BonusValue", self.BonusValue);
    }
};

// One catalogue item. StatBonuses holds the main stat first, then sub-stats 1 to 5; an absent line is an
// entry left empty in the content.
struct EquipmentConfigSO {
    static constexpr int kSubStatCount = 5;

    // The configuration object's own name, used in validation messages.
    std::string name{};
    int Id = 0;
    // Localisation keys.
    std::string DisplayName{};
    std::string Description{};
    game::EquipmentType EquipmentType = game::EquipmentType::HeadArmor;
    // May be empty; views then show the type icon of the item's rarity.
    Sprite Icon{};
    EquipmentSetType SetType = EquipmentSetType::None;
    std::vector<std::optional<EquipmentStatBonus>> StatBonuses{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("name", self.name);
        v.Member("Id", self.Id);
        v.Member("DisplayName", self.DisplayName);
        v.Member("Description", self.Description);
        v.Member("EquipmentType", self.EquipmentType);
        v.Member("Icon", self.Icon);
        v.Member("SetType", self.SetType);
        v.Member("StatBonuses", self.StatBonuses);
    }

    // The first line; none when there is no line.
    const EquipmentStatBonus* MainStat() const;
    // Sub-stat 0 to 4 (line 1 to 5); none for another index or a line the list lacks.
    const EquipmentStatBonus* GetSubStat(int subStatIndex) const;
    // Exactly six lines, none of them empty.
    bool HasCompleteStatConfiguration() const;
    std::string LocalizedDisplayName() const;
    std::string LocalizedDescription() const;
};

}  // namespace game
