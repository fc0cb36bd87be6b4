#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/iap_category.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "screens/shop/support_pack_base.h"
#include "screens/shop/support_pack_config_so.h"
#include "ui/layers/support_pack_layer_base.h"
#include "ui/widgets/state_handles/image_state_handle.h"

namespace game {

// The support packs beside the pre-lose popup: a horizontal carousel of pack cards, one page tab each.
// A release after a drag of under `threshold` screen pixels snaps to the nearest page, a longer one turns
// one page; the centred card is opaque and takes touches, the others fade. Input is ignored for half a
// second (game time) after each show. Cards and tabs made for a category are kept for the layer's life.
// Main thread only.
class UISupportPackLayer : public SupportPackLayerBase {
public:
    // Seconds after a show during which the pointer is ignored.
    static constexpr float kIgnoreInputSeconds = 0.5f;
    // Seconds between two fades while dragging.
    static constexpr float kFadeInterval = 0.033f;
    // The least alpha of a card.
    static constexpr float kMinAlpha = 0.2f;

    // Set when the layer is made; without it no card is made.
    std::shared_ptr<SupportPackConfigSO> supportPackConfig;
    engine::ObjectLink<engine::Transform> supportPackContainer;
    engine::ObjectLink<engine::Transform> tabContainer;
    engine::ObjectLink<ImageStateHandle> tabElement;
    engine::ObjectLink<engine::ScrollRect> scrollRect;
    float snapDuration = 0.3f;
    float spacing = 20.0f;
    float itemWidth = 720.0f;
    float threshold = 20.0f;
    std::map<IAPCategory, engine::Ref<SupportPackBase>> supportPackInstances;
    std::vector<engine::Ref<SupportPackBase>> activeSupportPacks;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("supportPackContainer", self.supportPackContainer);
        v.Member("tabContainer", self.tabContainer);
        v.Member("tabElement", self.tabElement);
        v.Member("scrollRect", self.scrollRect);
        v.Member("snapDuration", self.snapDuration);
        v.Member("spacing", self.spacing);
        v.Member("itemWidth", self.itemWidth);
        v.Member("threshold", self.threshold);
    }

    // The normalised scroll position of page index of count: stride x index / (stride x count - spacing).
    static float PagePosition(int index, int count, float stride, float spacing);
    // The page nearest to a position counted in pages, a half going to the even page, within 0..count-1.
    static int NearestPage(float page, int count);
    // The alpha of a card whose centre lies distance from the viewport's centre: 1 at the centre, down
    // to kMinAlpha at fadeRange and beyond, along a smoothstep.
    static float CardAlpha(float distance, float fadeRange);

    using SupportPackLayerBase::InitData;
    void InitData(const SupportPackLayerData& data) override;
    void ShowLayerAsync() override;
    void CloseLayerAsync(bool force) override;

    void InitPackItems(const SupportPackLayerData& data);
    void InitScrollRect();
    void InitializeItemPositions();
    // The page index clamped to the cards; animated unless immediately.
    void ShowPack(int index, bool immediately);
    void SnapToItem(int index);
    void SnapToNearestItem();
    void UpdateItemsAlpha();
    // Lights the current page's tab.
    void UpdatePackVisibility();

    const std::vector<float>& positions() const { return positions_; }
    int currentIndex() const { return currentIndex_; }
    bool closed() const { return closed_; }

    void Update() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void HandlePointer();

    engine::Ref<engine::RectTransform> content_;
    std::vector<float> positions_;
    int currentIndex_ = 0;
    float halfViewport_ = 0.0f;
    float fadeRange_ = 0.0f;
    float halfCard_ = 0.0f;
    float stride_ = 0.0f;
    bool dragging_ = false;
    float dragStartX_ = 0.0f;
    double lastFadeTime_ = 0.0;
    bool closed_ = true;
    float showTimer_ = 0.0f;
    engine::Tween snapTween_;
};

}  // namespace game
