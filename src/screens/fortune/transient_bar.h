#pragma once

#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"

namespace game {

// A counter that stays hidden but while something flies onto it: shown at once, then, after a hold of
// unscaled time, faded out and hidden. Every show, hide and scheduled hide supersedes the requests before
// it (a version number each pending step checks), so a late timer or fade of an earlier flight does
// nothing. The canvas group that carries the fade is the root's, added on the first show when it has
// none. Its timers are bound to owner and end with it. Main thread only.
class TransientBar {
public:
    TransientBar() = default;
    TransientBar(engine::GameObject* root, const engine::Object* owner) : root_(root), owner_(owner) {}

    void SetVisible(bool visible);
    // Fades out after holdDuration seconds (at once for 0 or less) over fadeDuration seconds (hidden at once
    // for 0 or less); nothing before the bar was first shown.
    void ScheduleHide(float holdDuration, float fadeDuration);
    // The fade of a hide scheduled as `version`; nothing once a newer request came.
    void Fade(int version, float fadeDuration);

    engine::GameObject* root() const { return root_.Get(); }
    int version() const { return version_; }

private:
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    const engine::Object* owner_ = nullptr;
    int version_ = 0;
};

}  // namespace game
