#pragma once

#include <vector>

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "reward_views/ui_item_template.h"

namespace game {

// A reward cell of a growth fund row, on the free or the paid side: the side's backgrounds over those
// the reward would take, the paid side's lock, the claimed mark and the claimable highlight. Missing
// objects are skipped. Main thread only.
class UIItemGrowthFund : public UIItemTemplate {
public:
    engine::ObjectLink<engine::GameObject> objectPremiumLocked;
    engine::ObjectLink<engine::GameObject> objectClaimed;
    engine::ObjectLink<engine::GameObject> objectCanClaim;
    // Background pictures by background slot; a slot without a picture keeps the reward's.
    std::vector<Sprite> backgroundsFree;
    std::vector<Sprite> backgroundsPurchase;

    // The cell's own fields; the reward parts are found by name as for every reward cell.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("objectPremiumLocked", self.objectPremiumLocked);
        v.Member("objectClaimed", self.objectClaimed);
        v.Member("objectCanClaim", self.objectCanClaim);
        v.Member("backgroundsFree", self.backgroundsFree);
        v.Member("backgroundsPurchase", self.backgroundsPurchase);
    }

    void SetPurchaseSide(bool isPurchase);
    bool IsPurchaseSide() const { return isPurchaseSide_; }
    void ApplySideBackgrounds();
    // The base set-up, then the side's backgrounds.
    void SetupData(const RewardItem* reward, const RewardItemSO* table, bool isFirstBonus) override;
    using UIItemTemplate::SetupData;
    // The first picture of the side, or empty.
    Sprite SideBackground() const;
    void SetPremiumLocked(bool locked);
    void SetClaimState(bool claimed, bool canClaim);

    void OnCloned(const engine::CloneMap& clones) override;

private:
    const std::vector<Sprite>& SideBackgrounds() const {
        return isPurchaseSide_ ? backgroundsPurchase : backgroundsFree;
    }

    bool isPurchaseSide_ = false;
};

}  // namespace game
