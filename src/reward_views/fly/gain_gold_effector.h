#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_particle.h"

namespace game {

// Pulses the gold icon when coins arrive: it swells with sparkles, then settles back. Its tween is bound
// to it. Main thread only.
class GainGoldEffector : public engine::Behaviour {
public:
    GainGoldEffector() = default;
    GainGoldEffector(const GainGoldEffector& other);

    std::vector<engine::Ref<engine::UIParticle>> CoinGainEffect;
    // The icon that pulses; required.
    engine::Ref<engine::RectTransform> GoldIcon;
    engine::Ease GoldIncreaseEaseType = engine::Ease::InOutBounce;
    engine::Ease GoldDecreaseEaseType = engine::Ease::InOutBounce;
    engine::LoopType GoldIncreaseLoopType = engine::LoopType::Yoyo;
    engine::Vector3 DefaultScale{1, 1, 1};
    engine::Vector3 PulseScale{1.2f, 1.2f, 1};
    float IncreaseDuration = 0.2f;
    float DecreaseDuration = 0.5f;

    void PlayAnim();
    void StartGoldDecreaseAnimation();
    void StopGoldAnimation();
    void PlayGoldEffectLoop();
    void StopGoldEffect();
    void CancelCurrentMotion();

private:
    engine::Tween scaleTween_;
};

}  // namespace game
