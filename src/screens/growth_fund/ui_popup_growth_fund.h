#pragma once

#include <vector>

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/transform.h"
#include "screens/growth_fund/growth_fund_view.h"
#include "ui/layers/layer_base.h"

namespace game {

// The growth fund entry popup: one card per fund kind that has a class, built once per popup and
// refreshed on each show and on the fund's purchases, claims and stage changes. Main thread only.
class UIPopupGrowthFund : public LayerBase {
public:
    // The icon of a fund kind.
    struct FundIcon {
        GrowthFundType type = GrowthFundType::Stage;
        Sprite icon;

        template <typename V, typename Self>
        static void Describe(V& v, Self& self) {
            v.Member("type", self.type);
            v.Member("icon", self.icon);
        }
    };

    UIPopupGrowthFund() : LayerBase(LayerType::PopupGrowthFund) {}

    // Card template; hidden itself.
    engine::ObjectLink<GrowthFundView> viewTemplate;
    // Parent of the cards; the template's parent when unset.
    engine::ObjectLink<engine::Transform> holder;
    std::vector<FundIcon> icons;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("viewTemplate", self.viewTemplate);
        v.Member("holder", self.holder);
        v.Member("icons", self.icons);
    }

    const std::vector<engine::Ref<GrowthFundView>>& cards() const { return cards_; }

    void ShowLayerAsync() override;
    // Once: nothing when cards exist or the template is missing.
    void BuildViews();
    void RefreshViews();
    // The icon of the first entry of that kind, or empty.
    Sprite GetIcon(GrowthFundType type) const;

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    std::vector<engine::Ref<GrowthFundView>> cards_;
};

}  // namespace game
