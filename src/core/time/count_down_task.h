#pragma once

#include <string>

#include "core/time/date_time_helper.h"
#include "engine/delegate.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"

namespace game {

// Counts down to `nextTime` (UTC) once a second of game time. Each second, and at once on start,
// `countDown` receives the time left in `displayFormat`; at or after `nextTime` it receives "00:00", then
// `action` runs and the task ends. Either callback may be empty. A cancellation ends the task quietly.
// A callback whose target object was destroyed is not called; once every given callback's target is gone
// the task ends quietly. A failing callback fails the task.
engine::Task<> CountDownTask(engine::DateTime nextTime, engine::Delegate<const std::string&> countDown,
                             engine::Action action, engine::CancellationToken cancellationToken,
                             TimeDisplayFormat displayFormat);

}  // namespace game
