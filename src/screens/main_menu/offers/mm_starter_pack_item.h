#pragma once

#include "screens/main_menu/offers/mm_pack_bundle_base.h"

namespace game {

// The starter pack's offer-pack button: opens the starter pack popup.
class MMStarterPackItem : public MMPackBundleBase {
public:
    void OnButtonClick() override;
};

}  // namespace game
