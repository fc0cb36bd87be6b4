#pragma once

#include <memory>
#include <vector>

#include "engine/delegate.h"
#include "engine/tasks/task.h"
#include "ui/notify/notify_key_name.h"

namespace game {

// One hub channel: the badges listening to a key and the last state pushed to it. Main thread only.
class NotifySystem {
public:
    using Callback = engine::Delegate<bool>;

    explicit NotifySystem(NotifyKeyName keyName) : KeyName(keyName) {}

    // Ignores an empty callback and one already listed.
    void AddCallback(const Callback& callback);
    void RemoveCallback(const Callback& callback);
    // In the next frame stores the value, then calls every callback listed when the call begins, in
    // order, even when one of them changes the list; a failing callback is logged and the rest still run.
    // Call it on a shared system: the push keeps it alive.
    static engine::Task<void> InvokeAsync(std::shared_ptr<NotifySystem> system, bool value);

    const NotifyKeyName KeyName;
    std::vector<Callback> Callbacks;
    bool IsActive = false;
};

}  // namespace game
