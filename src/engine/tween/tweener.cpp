#include "engine/tween/tweener.h"

#include <memory>

#include "engine/platform/log.h"
#include "engine/time.h"
#include "engine/tween/tween_runner.h"

namespace engine {

namespace {

template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    TweenRunner* runner = TweenRunner::Current();
    if (runner == nullptr || !getter || !setter) {
        Log::Error("Tweener.To needs a host, a getter and a setter");
        return {};
    }
    auto core = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), endValue,
                                                        duration, Time::frameCount());
    runner->Add(core);
    return Tween(std::move(core));
}

}  // namespace

Tween Tweener::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                  float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweener::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                  float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweener::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                  float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweener::To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue,
                  float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}

}  // namespace engine
