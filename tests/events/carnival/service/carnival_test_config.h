/*
 * Builds small carnival configurations from task values and gathers the progress reports sent over
 * the static event bus, so that a test can compare what was emitted with a list of expected
 * events. The recorder listens from its construction to its destruction, and the equality operator
 * makes whole lists of reports comparable.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/event_payloads.h"
#include "events/carnival/carnival_config_so.h"

namespace game::testing {

// A carnival configuration of the given tasks, nothing else.
inline std::shared_ptr<CarnivalConfigSO> CarnivalWithTasks(std::initializer_list<CarnivalTaskConfig> tasks) {
    auto config = std::make_shared<CarnivalConfigSO>();
    // Each task is copied into a shared object of its own, so the caller's list may go away after
    // the call.
    for (const CarnivalTaskConfig& task : tasks)
        config->Tasks.push_back(std::make_shared<CarnivalTaskConfig>(task));
    return config;
}

inline CarnivalTaskConfig CarnivalTask(std::string id, CarnivalTaskType type, int target, int day = 1,
                                       int level = 0) {
    CarnivalTaskConfig task;
    task.TaskId = std::move(id);
    task.Type = type;
    task.Target = target;
    task.Day = day;
    task.Level = level;
    return task;
}

// Records each "CarnivalQuestProgress" emitted while it lives.
class QuestProgressRecorder {
public:
    QuestProgressRecorder() { EventManager::Register(EventName::CarnivalQuestProgress, listener_); }
    ~QuestProgressRecorder() { EventManager::UnRegister(EventName::CarnivalQuestProgress, listener_); }
    // The closure in listener_ holds this object's address; a copied listener would still write
    // into the reports of the original.
    QuestProgressRecorder(const QuestProgressRecorder&) = delete;
    QuestProgressRecorder& operator=(const QuestProgressRecorder&) = delete;

    std::vector<CarnivalQuestProgressEvent> reports;

private:
    EventManager::Listener listener_ = EventManager::Listener::Closure([this] {
        // The closure gets no argument, so the payload is read back from the bus under the event's
        // name.
        reports.push_back(
            EventManager::GetData<CarnivalQuestProgressEvent>(EventName::CarnivalQuestProgress));
    });
};

}  // namespace game::testing

namespace game {

// Found by argument lookup, as the vectors of the tests compare them.
inline bool operator==(const CarnivalQuestProgressEvent& a, const CarnivalQuestProgressEvent& b) {
    return a.Type == b.Type && a.Amount == b.Amount && a.IsAbsolute == b.IsAbsolute && a.Level == b.Level;
}

}  // namespace game
