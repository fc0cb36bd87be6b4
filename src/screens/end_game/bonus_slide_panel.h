#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace game {

// One range of the bonus slider: up to maxX along the slider (from its left edge) the bonus is bonusValue.
struct BonusRangeItem {
    int maxX = 0;
    float bonusValue = 1;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("maxX", self.maxX);
        v.Member("bonusValue", self.bonusValue);
    }
};

// The victory panel's bonus slider: an arrow sweeping back and forth over ordered ranges, each step telling
// the range under it. Positions are the arrow's anchored x from the slider's left edge. The sweep follows
// the game's time scale and ends with the panel. Main thread only.
class BonusSlidePanel : public engine::Behaviour {
public:
    BonusSlidePanel() = default;
    // A copy starts still, with no listener.
    BonusSlidePanel(const BonusSlidePanel& other)
        : engine::Behaviour(other),
          arrowTrans(other.arrowTrans),
          bonusRangeItems(other.bonusRangeItems),
          itemRects(other.itemRects),
          speed(other.speed),
          ease(other.ease) {}

    engine::ObjectLink<engine::RectTransform> arrowTrans;
    std::vector<BonusRangeItem> bonusRangeItems;
    // One rectangle per range; when there is one for every range their widths make the ranges' edges.
    std::vector<engine::ObjectLink<engine::RectTransform>> itemRects;
    // Seconds per sweep.
    float speed = 1.3f;
    engine::Ease ease = engine::Ease::InOutSine;
    // Told the range under the arrow at every step.
    std::function<void(const BonusRangeItem&)> OnChooseBonus;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("arrowTrans", self.arrowTrans);
        v.Member("bonusRangeItems", self.bonusRangeItems);
        v.Member("itemRects", self.itemRects);
        v.Member("speed", self.speed);
    }

    // Each range's maxX becomes the running sum of the rectangles' widths up to it, truncated; nothing
    // unless there is a rectangle for every range.
    void UpdateRangeEdges();
    // The panel starts: the ends of the sweep from the arrow's width and pivot, then the sweep.
    void StartSlider();
    // From where the arrow is to the right end, then between the ends without end.
    void Play();
    void Stop();
    // Moves the arrow to x and tells the range under it.
    void SetArrowX(float x);

    // The index of the first range whose maxX is at least x, else the last; none without ranges.
    std::optional<int> RangeIndexAt(float x) const;
    int currentIndex() const { return currentIndex_; }
    // The range last told, none before the first step.
    const BonusRangeItem* CurrentRange() const;
    float leftEnd() const { return leftEnd_; }
    float rightEnd() const { return rightEnd_; }
    bool IsPlaying() const { return sweep_.IsActive(); }

    void OnCloned(const engine::CloneMap& clones) override;
    void OnDestroy() override;

private:
    float ArrowX() const;
    std::function<float()> ArrowGetter();
    std::function<void(float)> ArrowSetter();
    void SweepBetweenEnds();

    float leftEnd_ = 0;
    float rightEnd_ = 0;
    int currentIndex_ = -1;
    engine::Tween sweep_;
};

}  // namespace game
