#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class ShopItemLogic;

// A further condition of a bundle row's visibility (ShopBundleVisibilityAddon::extensions); every present
// extension must answer true for the row to show.
class ShopBundleVisibilityExtension : public engine::Behaviour {
public:
    virtual bool CanShow(ShopItemLogic* logic) = 0;

protected:
    ShopBundleVisibilityExtension() = default;
    ShopBundleVisibilityExtension(const ShopBundleVisibilityExtension&) = default;
};

}  // namespace game
