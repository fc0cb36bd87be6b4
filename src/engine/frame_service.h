#pragma once

#include "engine/frame_time.h"

namespace engine {

// A subsystem the host steps at fixed points of every frame (the task runtime is one).
class FrameService {
public:
    virtual ~FrameService() = default;
    // Task-resumption phase: after first-frame hooks, before update.
    virtual void OnTaskPhase(const FrameTime& time) = 0;
    // Application quit, before the quit callbacks of objects.
    virtual void OnApplicationQuit() {}
};

}  // namespace engine
