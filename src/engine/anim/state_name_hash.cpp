/*
 * Folds a name into a 32-bit hash byte by byte, wrapping on overflow, and returns its bits as an
 * int.
 */
#include "engine/anim/state_name_hash.h"

#include <cstdint>

namespace engine::anim {

int StateNameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // 32-bit FNV-1a
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine::anim
