/*
 * Hides the number on hero tiles by setting the quantity flag before the base setup runs; a null
 * reward keeps it on.
 */
#include "shop/deluxe_starter_pack/ui_item_deluxe_starter_pack.h"

namespace game {

void UIItemDeluxeStarterPack::SetupData(const RewardItem* reward, const RewardItemSO* table,
                                        bool isFirstBonus) {
    SetShowQuantity(reward == nullptr || reward->RewardType != RewardType::Hero);
    UIItemTemplate::SetupData(reward, table, isFirstBonus);
}

}  // namespace game
