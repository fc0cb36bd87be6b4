/*
 * Keeps the callbacks of one key and pushes a state to them a frame after the push is asked for.
 * The value is stored before the callbacks run, so one that reads IsActive sees the new state.
 */
#include "ui/notify/notify_system.h"

#include <algorithm>
#include <string>

#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"

namespace game {

void NotifySystem::AddCallback(const Callback& callback) {
    // A callback listed twice would run twice per push, and RemoveCallback would take out just one
    // of the entries.
    if (!callback || std::find(Callbacks.begin(), Callbacks.end(), callback) != Callbacks.end()) return;
    Callbacks.push_back(callback);
}

void NotifySystem::RemoveCallback(const Callback& callback) {
    auto found = std::find(Callbacks.begin(), Callbacks.end(), callback);
    if (found != Callbacks.end()) Callbacks.erase(found);
}

engine::Task<void> NotifySystem::InvokeAsync(std::shared_ptr<NotifySystem> system, bool value) {
    co_await engine::NextFrame();
    system->IsActive = value;
    // A callback may bind or unbind badges, which changes the list: walk a copy.
    const std::vector<Callback> callbacks = system->Callbacks;
    for (const Callback& callback : callbacks) {
        // Tested right before each call, since an earlier callback may have destroyed this one's
        // target.
        if (!callback || callback.IsTargetDestroyed()) continue;
        try {
            callback(value);
        } catch (...) {
            engine::LogCaughtFailure("NotifySystem: a badge callback of key " +
                                     std::to_string(static_cast<int>(system->KeyName)) +
                                     " (the others still run)");
        }
    }
}

}  // namespace game
