/*
 * Maps each key to a shared NotifySystem, created on demand by registering or pushing. Asking for
 * a state or unregistering only searches, so neither leaves an empty channel behind.
 */
#include "ui/notify/notify_hub.h"

namespace game {

std::shared_ptr<NotifySystem> NotifyHub::FindOrCreate(NotifyKeyName keyName) {
    std::shared_ptr<NotifySystem>& system = systems_[keyName];
    if (!system) system = std::make_shared<NotifySystem>(keyName);
    return system;
}

void NotifyHub::RegisterNotify(NotifyKeyName keyName, const NotifySystem::Callback& callback) {
    FindOrCreate(keyName)->AddCallback(callback);
}

void NotifyHub::UnregisterNotify(NotifyKeyName keyName, const NotifySystem::Callback& callback) {
    auto found = systems_.find(keyName);
    if (found == systems_.end()) return;
    found->second->RemoveCallback(callback);
    if (found->second->Callbacks.empty()) systems_.erase(found);
}

void NotifyHub::InvokeNotify(NotifyKeyName keyName, bool value) {
    // Creates the channel if needed, so a state pushed before a badge registers has somewhere to
    // be kept.
    NotifySystem::InvokeAsync(FindOrCreate(keyName), value).Forget();
}

bool NotifyHub::GetNotifyState(NotifyKeyName keyName) const {
    auto found = systems_.find(keyName);
    return found != systems_.end() && found->second->IsActive;
}

}  // namespace game
