#include "ui/events/ui_event_manager.h"

#include <algorithm>

#include "engine/scene/guarded_call.h"

namespace game {

void UIEventManager::CheckRequireAndStart(bool /*isActive*/) {
    std::vector<engine::Ref<UIEventBase>> candidates;
    for (const auto& event : gameEvents) {
        if (event) candidates.push_back(event);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
    UIEventBase* previous = nullptr;
    UIEventBase* first = nullptr;
    for (const auto& candidate : candidates) {
        UIEventBase* event = candidate.Get();
        bool required = false;
        engine::GuardedCall("UIEventManager: a UI event's requirement check (the event is left out)",
                            [&] { required = event->CheckRequire(); });
        if (!required) continue;
        if (previous != nullptr) {
            previous->EndEvent = [next = engine::Ref<UIEventBase>(event)] {
                if (next) next->Play();
            };
        } else {
            first = event;
        }
        event->EndEvent = nullptr;
        previous = event;
    }
    if (first != nullptr) first->Play();
}

}  // namespace game
