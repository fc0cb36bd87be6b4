#pragma once

#include "core/iap_category.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace game {

// A time-limited pack row: while the shop is open and the pack may be displayed, its last chance (now, or
// when the pack's countdown runs out) covers the navigation tabs with the buttons that ask before leaving
// the shop. Main thread only.
class ShopFiniteItem : public engine::Behaviour {
public:
    IAPCategory iapCategory = IAPCategory::None;
    // The object of the pack's countdown (PackTimeCounter).
    engine::ObjectLink<engine::GameObject> packTimeCounter;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("iapCategory", self.iapCategory);
        v.Member("packTimeCounter", self.packTimeCounter);
    }

    // At each shop opening.
    void CheckShow();
    void OnLastTimeAction();
    // The shop closed: the countdown no longer blocks.
    void OnShopCashClose();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void ClearCounterAction();
};

}  // namespace game
