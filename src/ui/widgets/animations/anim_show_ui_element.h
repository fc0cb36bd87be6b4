#pragma once

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace game {

// Slides one element from startPosition to endPosition (anchored positions), both raised by AdsHeight
// as read when the slide starts, in scaled time.
class AnimShowUIElement final : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 startPosition{0.0f};
    engine::Vector2 endPosition{0.0f};
    float duration = 0.7f;
    engine::Ease ease = engine::Ease::InOutBack;
    // The shown ad banner's height in UI units (0 without a banner); written by the banner's owner.
    float AdsHeight = 0;

    AnimShowUIElement() = default;
    // The copy starts without a running slide.
    AnimShowUIElement(const AnimShowUIElement& other)
        : engine::Behaviour(other),
          rectTransform(other.rectTransform),
          startPosition(other.startPosition),
          endPosition(other.endPosition),
          duration(other.duration),
          ease(other.ease),
          AdsHeight(other.AdsHeight) {}

    // Places the element at the start, waits a frame, then slides it; ends at once when the object is not
    // active in the scene. It completes once the slide has been started; a later Play, ForceShow or Stop
    // takes over.
    engine::Task<> Play();
    // Play without waiting.
    void PlayAsync() { Play().Forget(); }
    // Both cancel the slide and put the element at its end, when the object is active in the scene.
    void ForceShow();
    void Stop() { ForceShow(); }

    // The scene builder's reset hook: its own rectangle, whose position becomes the end.
    void Reset();
    void OnDestroy() override { Cancel(); }
    void OnCloned(const engine::CloneMap& clones) override { rectTransform = clones.Remap(rectTransform); }

private:
    // Cancels the slide and any slide still waiting for its frame.
    void Cancel();

    engine::Tween motion_;
    // Taken by each Play; a Play whose number is stale when its frame comes ends quietly.
    int playVersion_ = 0;
};

}  // namespace game
