#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace game {

// Makes a badge hop: a full jump, a lower second one, then a rest, over and over. Stopping puts the
// object back where the hop began. Main thread only.
class NotifyScaleAnim : public engine::Behaviour {
public:
    NotifyScaleAnim() = default;
    NotifyScaleAnim(const NotifyScaleAnim& other)
        : engine::Behaviour(other), ActiveOnStart(other.ActiveOnStart) {}
    NotifyScaleAnim& operator=(const NotifyScaleAnim&) = delete;

    // Hop from enable on.
    bool ActiveOnStart = false;

    void StartScaleAnim();
    void StopScaleAnim();
    bool IsHopping() const;

    // The endless hop of a rectangle; killing it puts the rectangle back. Empty for no rectangle.
    static engine::Tween HopUI(engine::RectTransform* rect);
    // The rise at `time` into a cycle: hops of `hopDuration` each (two when secondRatio is above 0, the
    // second secondRatio times as high), then 0.
    static float EvaluateHop(float time, float hopDuration, float height, float secondRatio);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<engine::Tween> activeMotions_;
};

}  // namespace game
