#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace game {

// One screen that may open by itself when the main menu opens.
class UIEventBase : public engine::Behaviour {
public:
    // Order among the events, lowest first.
    int Priority = 0;
    // Run by the event when it ends; the event manager sets it to start the next event.
    std::function<void()> EndEvent;

    // Whether the event wants to show now.
    virtual bool CheckRequire() = 0;
    // Shows it; the event calls EndEvent when it is over.
    virtual void Play() = 0;
};

}  // namespace game
