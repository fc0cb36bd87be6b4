#pragma once

#include <vector>

#include "data/records/key_type.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "offers/chest_open_result.h"
#include "shop/chest_shop_service.h"
#include "ui/layers/open_chest_popup_base.h"

namespace game {

// One chest offer of the shop (silver or gold). So far it offers the equipment tutorial's free silver
// chest: while the tutorial reports one, the free button stands in place of the gem and key buttons and
// the cooldown, and opens one chest at no cost, shown in the chest popup. Every enabled offer is listed
// class-wide and all refresh together after an opening. Main thread only.
class ChestShop : public engine::Behaviour {
public:
    KeyType keyType = KeyType::Silver;
    engine::ObjectLink<engine::Button> freeButton;
    engine::ObjectLink<engine::Button> gemButton;
    engine::ObjectLink<engine::Button> keyButton;
    engine::ObjectLink<engine::GameObject> cooldown;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("keyType", self.keyType);
        v.Member("freeButton", self.freeButton);
        v.Member("gemButton", self.gemButton);
        v.Member("keyButton", self.keyButton);
        v.Member("cooldown", self.cooldown);
    }

    // Refreshes the enabled offers, the last enabled first.
    static void RefreshAll();
    // The free button of the last enabled silver offer whose free button is active; none without one.
    static engine::RectTransform* GetTutorialFreeTarget();

    void Refresh();
    void ApplyTutorialFreeState();
    // The free button's click.
    void OpenWithTutorialFree();
    void TryOpenAndPresent(ChestPaymentMethod method, int count);
    void ShowCommittedRewards(const std::vector<ChestOpenResult>& results);
    bool isOpening() const { return isOpening_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    static std::vector<engine::Ref<ChestShop>>& ActiveShops();
    bool IsFreeOpenAvailable() const;
    void OnChestPopupClosed(bool skipped);

    bool isOpening_ = false;
    // The results in the chest popup, also those of its summary when skipped.
    ChestOpenResults shownResults_;
};

}  // namespace game
