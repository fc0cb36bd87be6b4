#pragma once

#include <vector>

#include "core/mono_singleton.h"
#include "engine/object.h"
#include "ui/events/ui_event_base.h"

namespace game {

// Runs the screens that open by themselves when the main menu opens, one after another.
class UIEventManager : public MonoSingleton<UIEventManager> {
public:
    std::vector<engine::Ref<UIEventBase>> gameEvents;

    // Asks every event, in priority order, whether it wants to show, and plays those that do one after
    // another: each starts when the one before it ends.
    void CheckRequireAndStart(bool isActive);
};

}  // namespace game
