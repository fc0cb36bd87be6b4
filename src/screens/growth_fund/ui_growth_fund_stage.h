#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "screens/growth_fund/per_growth_visual.h"
#include "ui/layers/layer_base.h"

namespace game {

// The fund stage screen: the rows of the current fund stage, claim-all, the paid track's purchase, the
// stage's title and gem total, and a scroll to the last claimable row. Opening it first tries to move
// on to the next fund stage, and so does closing it completely. Rows stay with the screen between
// visits and are refilled while their count matches. Main thread only.
class UIGrowthFundStage : public LayerBase {
public:
    UIGrowthFundStage() : LayerBase(LayerType::PopupGrowthFundStage) {}

    static constexpr const char* TitleTerm = "ui_stage_fund_title";
    static constexpr const char* PurchaseTerm = "purchase_fund";

    engine::ObjectLink<PerGrowthVisual> _perGrowthVisual;
    engine::ObjectLink<engine::Transform> holderPerGrowth;
    engine::ObjectLink<engine::Transform> holderTop;
    engine::ObjectLink<engine::Transform> holderBottom;
    engine::ObjectLink<engine::Button> buttonClaimAll;
    engine::ObjectLink<engine::Button> buttonPurchase;
    engine::ObjectLink<engine::GameObject> buttonPurchased;
    engine::ObjectLink<engine::Text> textTotalGem;
    std::string totalGemFormat = "{0}";
    engine::ObjectLink<engine::Text> textName;
    engine::ObjectLink<engine::GameObject> objectLastStage;
    std::vector<engine::ObjectLink<engine::Text>> textPurchases;
    std::vector<engine::ObjectLink<engine::Text>> textPrices;
    engine::ObjectLink<engine::ScrollRect> scrollRect;
    // Seconds of the scroll to the claimable row; 0 or less jumps.
    float scrollDuration = 0.35f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("_perGrowthVisual", self._perGrowthVisual);
        v.Member("holderPerGrowth", self.holderPerGrowth);
        v.Member("holderTop", self.holderTop);
        v.Member("holderBottom", self.holderBottom);
        v.Member("buttonClaimAll", self.buttonClaimAll);
        v.Member("buttonPurchase", self.buttonPurchase);
        v.Member("buttonPurchased", self.buttonPurchased);
        v.Member("textTotalGem", self.textTotalGem);
        v.Member("totalGemFormat", self.totalGemFormat);
        v.Member("textName", self.textName);
        v.Member("objectLastStage", self.objectLastStage);
        v.Member("textPurchases", self.textPurchases);
        v.Member("textPrices", self.textPrices);
        v.Member("scrollRect", self.scrollRect);
        v.Member("scrollDuration", self.scrollDuration);
    }

    // The row views shown, in row order.
    const std::vector<engine::Ref<PerGrowthVisual>>& rowViews() const { return rowViews_; }

    void ShowLayerAsync() override;
    void CloseLayerAsync(bool force) override;

    void SpawnPerGrowth();
    void ReleasePerGrowth();
    void RefreshLocalizedTexts();
    void RefreshTotalGem();
    void RefreshLastStageObject();
    void RefreshPurchaseButtons();
    void RefreshPrices();
    void RefreshClaimAllButton();
    // A purchase or a claim: the claim-all and purchase buttons.
    void RefreshAfterFundChange();
    // Scrolls to the claimable row with the highest index one frame from now (to the start without one).
    void ScrollToLastClaimable();
    // The normalised position that centres the item in the viewport, clamped to the content.
    float GetNormalizedPositionToCenter(const engine::RectTransform& item) const;
    void SetNormalizedPosition(float value);
    void CancelScroll();
    void ClaimAll();
    void Purchase();
    void OnLanguageChanged(std::string language);
    void OnReceivePackInfoFromStore(std::string productId);

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::Task<> ScrollToLastClaimableAsync(engine::CancellationToken token);
    bool HasScrollContent() const { return scrollRect && scrollRect->content() != nullptr; }

    std::vector<engine::Ref<PerGrowthVisual>> rowViews_;
    engine::Tween scrollTween_;
    std::shared_ptr<engine::CancellationTokenSource> scrollCancellation_;
};

}  // namespace game
