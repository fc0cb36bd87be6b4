#pragma once

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "screens/shop/product_bundle_base.h"
#include "ui/widgets/state_handles/image_state_handle.h"

namespace game {

// One card of the support-pack carousel beside the pre-lose popup: a bundle row with a fade and a page
// tab. The carousel gives it its tab. Main thread only.
class SupportPackBase : public ProductBundleBase {
public:
    engine::ObjectLink<engine::CanvasGroup> canvasGroup;
    // The card's page tab; none until the carousel made one.
    engine::Ref<ImageStateHandle> TabElement;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        ProductBundleBase::Describe(v, self);
        v.Member("canvasGroup", self.canvasGroup);
    }

    engine::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }

    // Whether the card is offered: shown without products to check, hidden once every product is bought
    // (with productRequired set), else as its offer pack allows; card and tab follow the answer.
    bool CheckShow();
    // After the base's: over the pre-lose popup, raises GameEventBus::ActiveHelperItem and closes that
    // group; then CheckShow.
    void ActionRewardIAPComplete() override;
    // The tab lit (state 1) or dark (state 0).
    void UpdateVisible(bool isVisible);
    // The card's alpha, clamped to 0..1 (0 when not visible); it takes touches only above 0.5.
    void UpdateAlpha(float alpha, bool isVisible);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void ShowTab(bool shown);
};

}  // namespace game
