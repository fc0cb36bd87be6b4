#pragma once

#include "screens/main_menu/mm_item_base.h"

namespace game {

// The daily gift's side item: shown from the stage the daily gift opens at.
class MMDailyGiftItem final : public MMItemBase {
public:
    // The displayed stage (1 without a save) reaches the configured LevelOpen; without a configuration
    // the gift counts as open from stage 1.
    bool CheckRequire() override;
};

}  // namespace game
