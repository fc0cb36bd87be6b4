/*
 * Builds tween cores and wraps them in handles. The To and Build overloads all go through Make,
 * differing only in value type and in whether the tween is started there; Timer and NewSequence
 * build their own cores and start them at once. Every path first asks for the current host's
 * runner and logs an error and returns an empty handle when there is none.
 */
#include "engine/tween/tweener.h"

#include <memory>

#include "engine/platform/log.h"
#include "engine/time.h"
#include "engine/tween/tween_runner.h"

namespace engine {

namespace {

// Whether Make starts the tween itself (To) or leaves that to the caller (Build).
enum class Begin { Now, OnStart };

template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration,
           Begin begin) {
    // ValueTween calls both functions without testing them, and calling an empty std::function
    // throws, so empty ones are turned away here.
    TweenRunner* runner = TweenRunner::Current();
    if (runner == nullptr || !getter || !setter) {
        Log::Error("Tweener needs a host, a getter and a setter");
        return {};
    }
    // The frame stamp holds the tween back: Step does not advance it while frameCount is at or
    // below the stamp, so one stamped in frame 10 first moves in frame 11. The getter is not
    // called yet; that happens once the delay has passed.
    auto core = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), endValue,
                                                        duration, Time::frameCount());
    Tween tween(core);
    if (begin == Begin::Now) tween.Start();
    return tween;
}

}  // namespace

// Time adds up in whole frames: a 0.5 second timer stepped by 0.2 ends on the third step, at 0.6.
// A negative or non-finite length becomes 0, which ends on the first step after the frame it was
// made in.
Tween Tweener::Timer(float seconds) {
    if (TweenRunner::Current() == nullptr) {
        Log::Error("A timer tween needs a host");
        return {};
    }
    Tween tween(std::make_shared<detail::TimerTween>(seconds, Time::frameCount()));
    tween.Start();
    return tween;
}

Sequence Tweener::NewSequence() {
    if (TweenRunner::Current() == nullptr) {
        Log::Error("A sequence needs a host");
        return {};
    }
    // The temporary handle only starts the core; the returned Sequence refers to the same one.
    auto core = std::make_shared<detail::SequenceCore>(Time::frameCount());
    Tween(core).Start();
    return Sequence(core);
}

Tween Tweener::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                  float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration, Begin::Now);
}

// Uses the int overload of Interpolate, which computes in double and rounds: halfway from 0 to 5
// is 2.5, so the setter gets 3.
Tween Tweener::To(std::function<int()> getter, std::function<void(int)> setter, int endValue,
                  float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration, Begin::Now);
}

Tween Tweener::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                  float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration, Begin::Now);
}

Tween Tweener::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                  float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration, Begin::Now);
}

// Components blend independently and are not clamped, so an overshooting ease can hand the setter
// values outside the start and end.
Tween Tweener::To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue,
                  float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration, Begin::Now);
}

// Blended by slerp, because a componentwise blend would not keep the quaternion at unit length.
Tween Tweener::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                  Quaternion endValue, float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration, Begin::Now);
}

// Whatever the getter captures must stay valid until the tween begins, not just until this
// returns. If the value is 0 now and 3 when the tween begins, it runs from 3.
Tween Tweener::Build(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                     float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration, Begin::OnStart);
}

Tween Tweener::Build(std::function<int()> getter, std::function<void(int)> setter, int endValue,
                     float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration, Begin::OnStart);
}

Tween Tweener::Build(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                     float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration, Begin::OnStart);
}

Tween Tweener::Build(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                     float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration, Begin::OnStart);
}

Tween Tweener::Build(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue,
                     float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration, Begin::OnStart);
}

Tween Tweener::Build(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                     Quaternion endValue, float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration, Begin::OnStart);
}

}  // namespace engine
