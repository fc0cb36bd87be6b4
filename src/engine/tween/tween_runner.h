#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/frame_service.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Host;

// Steps the tweens of one host once per frame, in its task phase.
class TweenRunner final : public FrameService {
public:
    explicit TweenRunner(Host& host);
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner() override;

    // The current host's runner, made on first use; nullptr without a host.
    static TweenRunner* Current();

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // A tween whose step fails is logged and killed.
    void OnTaskPhase(const FrameTime& time) override;
    size_t activeCount() const { return tweens_.size(); }

private:
    Host& host_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
