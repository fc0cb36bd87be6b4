/*
 * Turns the run-end events of the event bus into a list of strings, so that a test can compare
 * which were sent, with what counts and in what order, in one step.
 */
#pragma once

#include <string>
#include <vector>

#include "core/event_manager.h"
#include "engine/delegate.h"

namespace game::testing {

// Records the run-end announcements on the event bus, in order: a kill count as "<event> <count>".
class RunBusRecorder {
public:
    RunBusRecorder() {
        for (const char* name : {"RunEnemiesKilled", "RunEnemiesKilledMain", "RunEnemiesKilledChallenge"}) {
            const std::string event = name;
            EventManager::Register(
                event, engine::Action::Closure([this, event] {
                    events.push_back(event + " " + std::to_string(EventManager::GetData<int>(event)));
                }));
        }
        EventManager::Register("RunCompleted",
                               engine::Action::Closure([this] { events.emplace_back("RunCompleted"); }));
    }
    // The registered closures hold this object's address, so a copy would have a list that nothing
    // fills.
    RunBusRecorder(const RunBusRecorder&) = delete;
    RunBusRecorder& operator=(const RunBusRecorder&) = delete;

    std::vector<std::string> events;
};

}  // namespace game::testing
