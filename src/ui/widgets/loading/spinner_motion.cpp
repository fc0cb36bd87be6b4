/*
 * Spins a sign with one very long tween that starts a new lap on completion. Start kills a running
 * tween first, so two never turn the sign at once.
 */
#include "ui/widgets/loading/spinner_motion.h"

#include <memory>

#include "engine/platform/math.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweener.h"

namespace game {

void SpinnerMotion::Start(engine::RectTransform* sign, float degreesPerSecond) {
    Stop();
    // Written as a negation so that NaN is refused along with zero and negative speeds, before
    // StartLap divides by the speed.
    if (!sign || !(degreesPerSecond > 0)) return;
    StartLap(sign, degreesPerSecond);
}

void SpinnerMotion::Stop() {
    if (motion_.IsActive()) motion_.Kill();
}

void SpinnerMotion::StartLap(engine::Ref<engine::RectTransform> sign, float degreesPerSecond) {
    // The getter and setter share this angle, which must outlive the call because the tween keeps
    // both.
    auto angle = std::make_shared<float>(0.0f);
    engine::RectTransform* turned = sign.Get();
    // At 90 degrees per second a lap lasts 360000 / 90 = 4000 seconds.
    motion_ = engine::Tweener::To([angle] { return *angle; },
                                  [angle, turned](float degrees) {
                                      *angle = degrees;
                                      turned->transform()->SetLocalRotation(engine::VectorMath::AngleAxis(
                                          degrees, engine::Vector3{0.0f, 0.0f, 1.0f}));
                                  },
                                  kLapDegrees, kLapDegrees / degreesPerSecond)
                  .SetLink(turned)
                  .OnComplete([this, sign, degreesPerSecond] { StartLap(sign, degreesPerSecond); });
}

}  // namespace game
