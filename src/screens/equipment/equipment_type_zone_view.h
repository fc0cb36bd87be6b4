#pragma once

#include <string_view>

#include "config/equipment_set_type.h"
#include "core/rarity_type.h"
#include "data/records/equipment_type.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace game {

class EquipmentItemView;
class EquipmentSetConfigSO;

// One titled zone of the inventory; its first child is the title row, the cards follow.
class EquipmentTypeZoneView final : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Text> equipmentTypeTitle;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("equipmentTypeTitle", self.equipmentTypeTitle);
    }

    // The first time only: the first card among the descendants, inactive ones included, deactivated.
    EquipmentItemView* TakeTemplateItem();
    void SetData(std::string_view title);
    void SetData(EquipmentType type);
    // The localised rarity name; the enum name when there is no translation.
    void SetData(RarityType rarity);
    // The set's localised name; else the upper-cased enum name and " SET".
    void SetData(EquipmentSetType setType, const EquipmentSetConfigSO* setConfig);

    void OnCloned(const engine::CloneMap& clones) override { equipmentTypeTitle.Remap(clones); }

private:
    bool templateTaken_ = false;
};

}  // namespace game
