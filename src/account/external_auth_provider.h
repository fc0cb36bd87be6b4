#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The external sign-in an account belongs to.
enum class ExternalAuthProvider : int32_t {
    Google = 0,
    GameCenter = 1,
};

// The enumeration name ("Google", "GameCenter"), as storage keys and localisation terms spell it; any
// number other than Google's names the game centre.
constexpr std::string_view ExternalAuthProviderName(ExternalAuthProvider provider) {
    return provider == ExternalAuthProvider::Google ? "Google" : "GameCenter";
}

}  // namespace game
