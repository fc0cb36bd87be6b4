#pragma once

#include <cstdint>

#include "core/action_sealed.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/ui/scroll_rect.h"
#include "ui/layers/layer_base.h"

namespace game {

// The shop screen: one vertical list of offers (so far the silver and gold chests). Each show tells the
// equipment tutorial that the shop opened. Main thread only.
class UIShopLayer : public LayerBase {
public:
    UIShopLayer() : LayerBase(LayerType::ShopLayer) {}

    // Raised when a shown shop closes.
    static inline ActionSealed<> OnCloseLayerAsync;

    engine::ObjectLink<engine::ScrollRect> scrollRect;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("scrollRect", self.scrollRect);
    }

    // Scrolls the list to its bottom over `duration` unscaled seconds (below 0 counts as 0, a jump),
    // starting a frame later; a newer scroll ends an earlier one. Nothing without the scroll area.
    void ScrollOffersToBottom(float duration);
    bool IsScrolling() const { return scrollVersion_ == runningScrollVersion_; }

    void ShowLayerAsync() override;
    void CloseLayerAsync(bool force) override;
    void Update() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void StepScroll();

    bool isShowing_ = false;

    int scrollVersion_ = 0;
    int runningScrollVersion_ = -1;
    int64_t scrollStartFrame_ = -1;
    bool scrollStarted_ = false;
    float scrollFrom_ = 1.0f;
    float scrollDuration_ = 0;
    float scrollElapsed_ = 0;
};

}  // namespace game
