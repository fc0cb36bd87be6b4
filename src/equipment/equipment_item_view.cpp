#include "equipment/equipment_item_view.h"

#include <cstddef>

#include "config/config_holder.h"
#include "config/equipment_database.h"

namespace game {

void EquipmentItemView::SetData(const EquipmentConfigSO& config, RarityType rarity, int64_t ownerId) {
    configId_ = config.Id;
    rarity_ = rarity;
    ownerId_ = ownerId;
    if (iconImage) {
        Sprite icon = config.Icon;
        if (icon.empty()) {
            engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
            if (holder && holder->EquipmentDatabase)
                icon = holder->EquipmentDatabase->GetEquipmentTypeIcon(config.EquipmentType, rarity);
        }
        iconImage->SetSprite(icon);
    }
    const auto frame = static_cast<std::size_t>(rarity);
    if (rarityFrameImage && frame < rarityFrames.size()) rarityFrameImage->SetSprite(rarityFrames[frame]);
    if (newMark) newMark->SetActive(false);
}

void EquipmentItemView::OnCloned(const engine::CloneMap& clones) {
    iconImage.Remap(clones);
    rarityFrameImage.Remap(clones);
    newMark.Remap(clones);
}

}  // namespace game
