#pragma once

#include "engine/frame_time.h"
#include "engine/scene/behaviour_list.h"
#include "engine/scene/component.h"

namespace engine {

class World;

// A component the host advances once per frame in the animation phase, after update and before late
// update: particle systems and animators. Components advance in the order they were created (a clone
// counts as created when copied), and only while their object is live. Made and destroyed on the main
// thread, under a host.
class AnimatedComponent : public Component {
public:
    ~AnimatedComponent() override;

protected:
    AnimatedComponent();
    AnimatedComponent(const AnimatedComponent& other);

    // One frame of animation; `time` is the frame's (scaled delta in deltaTime).
    virtual void AdvanceAnimation(const FrameTime& time) = 0;

private:
    friend class World;

    World* world_;
    int animationSlot_ = -1;
};

}  // namespace engine
