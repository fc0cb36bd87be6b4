#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The mixer groups whose gains the sound manager sets; each name is also the name of the exposed
// mixer parameter that carries that group's gain.
enum class SoundMixerGroup : int32_t {
    BGMusic = 0,
    SoundFx = 1,
};

constexpr std::string_view ToString(SoundMixerGroup group) {
    return group == SoundMixerGroup::BGMusic ? "BGMusic" : "SoundFx";
}

}  // namespace game
