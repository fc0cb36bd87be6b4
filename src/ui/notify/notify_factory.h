#pragma once

#include <memory>

#include "ui/notify/notify_logic_base.h"

namespace game {

// Makes a new badge logic for a key on every request. Its table is filled at set-up from the game's
// one list of logics (the first class registered for a key wins) and emptied when a host boots.
class NotifyFactory {
public:
    using Maker = std::unique_ptr<NotifyLogicBase> (*)();

    NotifyFactory() = delete;

    // False, and the table unchanged, when the key already has a class.
    static bool Register(NotifyKeyName key, Maker make);
    template <class T>
    static bool Register() {
        return Register(T().type, [] { return std::unique_ptr<NotifyLogicBase>(std::make_unique<T>()); });
    }

    static bool Has(NotifyKeyName key);
    // A new logic owned by the caller, or null when no class has the key.
    static std::unique_ptr<NotifyLogicBase> Get(NotifyKeyName key);
};

}  // namespace game
