#pragma once

#include <cstdint>

namespace game {

// A skill logic whose cast loops until the logic asks for its end animation.
class ILoopingSkillLogic {
public:
    virtual ~ILoopingSkillLogic() = default;

    virtual bool IsLoopEndRequested() const = 0;
    // 0: no loop-end animation of its own.
    virtual int32_t LoopEndAnimationStateHash() const = 0;
    // The loop-end animation started.
    virtual void OnLoopEndAnimation() = 0;
};

}  // namespace game
