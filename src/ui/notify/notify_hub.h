#pragma once

#include <map>
#include <memory>

#include "core/mono_singleton.h"
#include "ui/notify/notify_system.h"

namespace game {

// The hub channels of the badges whose key has no logic: other code pushes a key's state, the badges of
// that key listen. A channel lives from its first registration or push until its last callback leaves
// (its state is then forgotten). Main thread only.
class NotifyHub : public MonoSingleton<NotifyHub> {
public:
    void RegisterNotify(NotifyKeyName keyName, const NotifySystem::Callback& callback);
    void UnregisterNotify(NotifyKeyName keyName, const NotifySystem::Callback& callback);
    // Takes effect in the next frame; several pushes of one frame land in order, the last winning.
    void InvokeNotify(NotifyKeyName keyName, bool value);
    // False for a key without a channel.
    bool GetNotifyState(NotifyKeyName keyName) const;

private:
    std::shared_ptr<NotifySystem> FindOrCreate(NotifyKeyName keyName);

    std::map<NotifyKeyName, std::shared_ptr<NotifySystem>> systems_;
};

}  // namespace game
