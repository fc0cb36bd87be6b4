#pragma once

#include <any>
#include <string_view>

#include "engine/delegate.h"

namespace game {

// Static bus keyed by event name (ordinal, case-sensitive). Listeners take no arguments and read the payload
// of the running emission back by name. An emission walks a snapshot of the listeners, drops those whose
// target object was destroyed, and ignores a failing listener. Main thread only.
class EventManager {
public:
    using Listener = engine::Action;

    EventManager() = delete;

    // An empty name or an empty listener makes every operation a no-op.
    static void Register(std::string_view eventName, const Listener& listener);
    static void UnRegister(std::string_view eventName, const Listener& listener);

    static void Emit(std::string_view eventName);
    static void EmitData(std::string_view eventName, std::any data);

    // The payload of the emission of that name now running; empty outside it.
    static std::any GetData(std::string_view eventName);

    template <class T>
    static T GetData(std::string_view eventName) {
        T data{};
        TryGetData(eventName, data);
        return data;
    }

    // True and the payload when it is exactly a T; false and T's default otherwise.
    template <class T>
    static bool TryGetData(std::string_view eventName, T& data) {
        const std::any* payload = RunningPayload(eventName);
        const T* typed = payload != nullptr ? std::any_cast<T>(payload) : nullptr;
        data = typed != nullptr ? *typed : T{};
        return typed != nullptr;
    }

    static bool HasListener(std::string_view eventName);
    static void Clear(std::string_view eventName);
    static void ClearAll();

private:
    static const std::any* RunningPayload(std::string_view eventName);
    static bool IsDeadListener(const Listener& listener);
};

}  // namespace game
