#pragma once

#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game {

// One banner of the difficulty warning: its notices, skull and text pulse back and forth, its two barrier
// stripes shrink from 100 times to their laid-out width on every pass, and it fades in. Every reference is
// optional. Main thread only.
class DifficultWarningAnimation : public engine::Behaviour {
public:
    // The stripes start each pass at this many times their laid-out width.
    static constexpr float kBarrierStartFactor = 100.0f;
    static constexpr float kFadeSeconds = 0.2f;

    engine::ObjectLink<engine::CanvasGroup> canvasGroup;
    std::vector<engine::ObjectLink<engine::RectTransform>> notifyTrans;
    engine::ObjectLink<engine::RectTransform> skullTrans;
    engine::ObjectLink<engine::RectTransform> hardTextTrans;
    engine::ObjectLink<engine::RectTransform> barrierTrans1;
    engine::ObjectLink<engine::RectTransform> barrierTrans2;
    float _notifyScale = 1.15f;
    float _notifyDuration = 0.3f;
    float _skullScale = 1.12f;
    float _skullDuration = 0.4f;
    float _hardTextScale = 1.12f;
    float _hardTextDuration = 0.4f;
    float _barrierDuration = 30.0f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("canvasGroup", self.canvasGroup);
        v.Member("notifyTrans", self.notifyTrans);
        v.Member("skullTrans", self.skullTrans);
        v.Member("hardTextTrans", self.hardTextTrans);
        v.Member("barrierTrans1", self.barrierTrans1);
        v.Member("barrierTrans2", self.barrierTrans2);
        v.Member("_notifyScale", self._notifyScale);
        v.Member("_notifyDuration", self._notifyDuration);
        v.Member("_skullScale", self._skullScale);
        v.Member("_skullDuration", self._skullDuration);
        v.Member("_hardTextScale", self._hardTextScale);
        v.Member("_hardTextDuration", self._hardTextDuration);
        v.Member("_barrierDuration", self._barrierDuration);
    }

    // A frame later: from the stopped state, the pulses, the fade-in and the stripes' passes.
    engine::Task<> PlayAnim();
    // Every motion cancelled; invisible, the stripes at 100 times their width.
    void StopAnim();
    // Every motion cancelled, then a fade-out.
    void StopAnimAsync();

    bool IsPlaying() const;

    void Awake() override;
    void OnDestroy() override { CancelMotions(); }
    void OnCloned(const engine::CloneMap& clones) override;

private:
    // The stripes' widths as laid out, taken once, before any motion changes them.
    void TakeLaidOutWidths();
    void CancelMotions();
    void Pulse(engine::RectTransform* target, float scale, float duration);
    void Shrink(engine::RectTransform* stripe, float laidOutWidth);

    std::vector<engine::Tween> motions_;
    float barrier1Width_ = 0.0f;
    float barrier2Width_ = 0.0f;
    bool widthsTaken_ = false;
};

}  // namespace game
