#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "core/action_sealed.h"
#include "engine/platform/static_resets.h"

namespace game {

// Process-wide registry, one per T: listeners subscribe under an integer key, and Bind hands an object to
// every listener of that key. Nothing is stored: a later listener never sees an earlier Bind.
template <class T>
class ObjectActionManager {
public:
    using Callback = engine::Delegate<int32_t, T>;

    static ObjectActionManager& Instance() {
        static ObjectActionManager* instance = [] {
            auto* made = new ObjectActionManager();  // lives as long as the process
            // Handlers of an earlier host are dropped at boot; the map nodes stay, as a Bind may be running.
            // Appended in steps: GCC 12 misreads a chain of string + at -O3 as an overflow (-Warray-bounds).
            std::string name = "ObjectActionManager<";
            name += typeid(T).name();
            name += '>';
            engine::StaticResets::Register(name, [made] {
                for (auto& entry : made->registries_) entry.second.Clear();
            });
            return made;
        }();
        return *instance;
    }

    void Bind(int32_t key, T object) { registries_[key].Invoke(key, object); }
    void Append(int32_t key, const Callback& onChangedAction) { registries_[key].Register(onChangedAction); }
    void Remove(int32_t key, const Callback& onChangedAction) {
        auto found = registries_.find(key);
        if (found != registries_.end()) found->second.UnRegister(onChangedAction);
    }

private:
    ObjectActionManager() = default;

    // Entries are never removed; map nodes stay put, so a listener may Append under another key mid-Bind.
    std::unordered_map<int32_t, ActionSealed<int32_t, T>> registries_;
};

}  // namespace game
