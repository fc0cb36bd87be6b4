#pragma once

#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace game {

class AnimShowPopup;

// Pages a horizontal strip of milestone items (any active child of the content carrying an
// IMilestoneItem) with previous and next buttons: pages start every "items per page" items, the last one
// ends at the strip's end, and the padding centres one page in the viewport. While the enclosing popup's
// show animation runs the strip sits still (scrolling off, both buttons off). Positions are horizontal
// coordinates in the content's space. Main thread only.
class UILuckySpinMilestoneScroll : public engine::Behaviour {
public:
    // Unset: the scroll view on this object.
    engine::ObjectLink<engine::ScrollRect> scrollRect;
    engine::ObjectLink<engine::Button> previousButton;
    engine::ObjectLink<engine::Button> nextButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("scrollRect", self.scrollRect);
        v.Member("previousButton", self.previousButton);
        v.Member("nextButton", self.nextButton);
    }

    // The scroll view's viewport, or its own rectangle; null without a scroll view.
    engine::RectTransform* Viewport() const;
    bool IsPaused() const { return paused_; }

    // Lays the strip out again and, given a focus target, shows the page closest to centring it.
    void RefreshLayout(engine::RectTransform* focusTarget = nullptr);
    // Before the popup grows in: the pause begins (with a show animation), then RefreshLayout.
    void PrepareForShow(engine::RectTransform* focusTarget);
    // The next page start after the current position (direction > 0; the end when none), or the last one
    // before it (0 when none).
    void ScrollPage(float direction);
    void ScrollPrevious() { ScrollPage(-1.0f); }
    void ScrollNext() { ScrollPage(1.0f); }
    void RefreshButtons();
    // Equal left and right padding that centres one page in the viewport.
    void RefreshPagePadding();
    void OnPopupShowStarted();
    void OnPopupShowCompleted();

    float GetScrollableWidth() const;
    std::vector<engine::RectTransform*> GetMilestoneItems() const;
    static int GetItemsPerPage(const std::vector<engine::RectTransform*>& items, float viewportWidth);
    static float GetItemLeft(const engine::RectTransform& item);
    static float GetItemRight(const engine::RectTransform& item);
    std::vector<float> GetPageOffsets() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::RectTransform* Content() const { return scrollRect ? scrollRect->content() : nullptr; }
    float ViewportWidth() const;
    void OnScrollValueChanged(engine::Vector2 position);
    void BeginPause();

    engine::Ref<AnimShowPopup> showAnimation_;
    bool paused_ = false;
    bool enabledBeforePause_ = true;
};

}  // namespace game
