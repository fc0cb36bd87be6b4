#pragma once

#include "reward_views/ui_item_template.h"

namespace game {

// The reward tile of the deluxe starter pack's days: a hero in the bundle shows without a number.
class UIItemDeluxeStarterPack : public UIItemTemplate {
public:
    void SetupData(const RewardItem* reward, const RewardItemSO* table, bool isFirstBonus) override;
    using UIItemTemplate::SetupData;
};

}  // namespace game
