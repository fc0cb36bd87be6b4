#pragma once

#include <string_view>

#include "engine/object.h"

namespace game {

// Null tests that tell a destroyed engine object from a missing reference.
class EngineNull {
public:
    static bool IsAlive(const engine::Object* obj) { return engine::IsAlive(obj); }
    template <class T>
    static bool IsAlive(const engine::Ref<T>& obj) {
        return obj.Alive();
    }

    // Missing or destroyed.
    static bool IsDestroyed(const engine::Object* obj) { return !engine::IsAlive(obj); }
    template <class T>
    static bool IsDestroyed(const engine::Ref<T>& obj) {
        return !obj.Alive();
    }

    // Only the reference itself is tested, not its object.
    static bool IsPureNull(const engine::Object* obj) { return obj == nullptr; }
    template <class T>
    static bool IsPureNull(const engine::Ref<T>& obj) {
        return !obj.IsSet();
    }

    static bool IsNullOrEmpty(const char* source) { return source == nullptr || *source == '\0'; }
    static bool IsNullOrEmpty(std::string_view source) { return source.empty(); }
};

}  // namespace game
