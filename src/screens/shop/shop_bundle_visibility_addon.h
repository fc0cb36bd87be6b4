#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/iap_category.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "reward_views/ui_item_template.h"
#include "screens/shop/shop_bundle_visibility_extension.h"
#include "screens/shop/shop_group_base.h"
#include "screens/shop/shop_item_logic.h"
#include "screens/shop/shop_required_products.h"

namespace game {

class RewardItemSO;

// Beside a bundle row of the shop: shows its object while none of the row's own and related products
// (productRequired) was bought and every extension agrees; a remove-ads row (101, 102) only once the
// first end-of-run interstitial has shown. Checked at its first frame and each shop opening; a related
// purchase completing hides it at once. Spawns the bundle's reward icons. An empty productRequired never
// hides by purchase. Main thread only.
class ShopBundleVisibilityAddon : public engine::Behaviour {
public:
    engine::ObjectLink<ShopItemLogic> logic;
    std::vector<IAPCategory> productRequired;
    engine::ObjectLink<ShopGroupBase> group;
    // Absent entries are skipped.
    std::vector<engine::ObjectLink<ShopBundleVisibilityExtension>> extensions;
    engine::ObjectLink<engine::Transform> rewardHolder;
    engine::ObjectLink<UIItemTemplate> rewardItemTemplate;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("logic", self.logic);
        v.Member("productRequired", self.productRequired);
        v.Member("group", self.group);
        v.Member("extensions", self.extensions);
        v.Member("rewardHolder", self.rewardHolder);
        v.Member("rewardItemTemplate", self.rewardItemTemplate);
    }

    std::vector<engine::Ref<UIItemTemplate>> spawnedRewardViews;
    // The row's product id and those of productRequired.
    std::set<std::string> requiredProductIds;
    bool initialized = false;

    // The first frame: InitVisibility, CheckVisibility, SpawnRewardItems.
    void Start() override;
    // True when a subclass has decided the row's visibility itself.
    virtual bool LogicVisibility() { return false; }

    // Once: the ids, and the completion callbacks when productRequired is set and none was bought.
    void InitVisibility();
    void CheckVisibility();
    void SpawnRewardItems();
    void OnAnyProductPurchased();
    void HideAndCleanup();
    void UnregisterAllPurchaseCallbacks();
    // The reward presentation of ConfigHolder; none without it.
    static const RewardItemSO* rewardItemSO();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    RequiredProductCallbacks callbacks_;
};

}  // namespace game
