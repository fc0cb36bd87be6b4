#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace game {

// The badge hop and button wobble numbers. The game's feel configuration supplies them through the
// source the app sets; without a source, or when it answers none, these defaults hold.
struct NotifyAnimTuning {
    float NotifyHopHeight = 14;  // UI units
    float NotifyHopDuration = 0.32f;
    float NotifySecondHopRatio = 0.45f;  // 0: a single hop
    float NotifyHopPause = 0.6f;
    float NotifyShakeAngle = 8;  // degrees
    int32_t NotifyShakeCount = 3;
    float NotifyShakeDuration = 0.5f;
    float NotifyShakePause = 1.2f;

    using Source = std::function<std::optional<NotifyAnimTuning>()>;
    // Emptied when a host boots.
    static void SetSource(Source source);
    static NotifyAnimTuning Current();
};

}  // namespace game
