/*
 * Keeps a shared list of tweens that Add fills and OnTaskPhase walks once per frame, after the
 * constructor has registered the runner with its host. Ended tweens leave only after the walk, so
 * indexes stay valid.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "engine/host.h"
#include "engine/host_service.h"
#include "engine/scene/guarded_call.h"

namespace engine {

TweenRunner::TweenRunner(Host& host) : host_(host) {
    host_.AddFrameService(this);
}

TweenRunner::~TweenRunner() {
    if (Host::Current() == &host_) host_.RemoveFrameService(this);
}

TweenRunner* TweenRunner::Current() {
    return PerHost<TweenRunner>::Get();
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenRunner::OnTaskPhase(const FrameTime& time) {
    // Tweens added by callbacks during this phase wait for the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a callback that adds a tween may reallocate the vector
        // during the step.
        std::shared_ptr<detail::TweenCore> tween = tweens_[i];
        bool stepped = false;
        GuardedCall("Tween step", [&] {
            tween->Step(time);
            stepped = true;
        });
        // Does nothing if the tween had already ended when its callback failed.
        if (!stepped) tween->Kill(false);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsRunning() || tween->nested; });
}

}  // namespace engine
