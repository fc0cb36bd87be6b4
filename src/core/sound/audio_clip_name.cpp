/*
 * Converts between clip ids and their text names through one table in which an id's number is its
 * position. Both directions rely on the table keeping the order of the enumerators: id 2 gives
 * "sfx_enemy_hit", and that text gives id 2 back.
 */
#include "core/sound/audio_clip_name.h"

#include <array>

namespace game {
namespace {

// The spelling is what the parser matches, so changing an entry changes which text is accepted.
constexpr std::array<std::string_view, kAudioClipNameCount> kNames = {
    "None",
    "sfx_button_click",
    "sfx_enemy_hit",
    "sfx_enemy_die",
    "sfx_player_hit",
    "sfx_player_die",
    "sfx_player_attack",
    "sfx_player_skill_Engetsu",
    "sfx_player_skill_Issen",
    "sfx_win",
    "sfx_lose",
    "sfx_Gold_Collection_InGame",
    "sfx_level_up",
    "sfx_skill_volley",
    "sfx_skill_ricochet",
    "sfx_skill_piecing",
    "sfx_skill_frozenfield",
    "sfx_skill_frostcomet",
    "sfx_skill_magicshield",
    "sfx_hero_death",
    "sfx_hero_attacked",
    "sfx_skill_Twinshot",
    "sfx_skill_bulletrain",
    "sfx_skill_bulletspin",
    "sfx_qimaster_attack",
    "sfx_skill_protectiveqi",
    "sfx_skill_protectiveqi_burst",
    "sfx_skill_qitrap",
    "sfx_skill_qiblast",
    "sfx_skill_qiblast_charge",
    "sfx_skill_qiblast_beam_loop",
    "sfx_thundercaller_attack",
    "sfx_thundercaller_skill_1",
    "sfx_thundercaller_skill_2",
    "sfx_thundercaller_skill_3_charge",
    "sfx_thundercaller_skill_3",
    "sfx_windy_skill_1",
    "sfx_windy_skill_2",
    "sfx_windy_skill_3_pull",
    "sfx_windy_skill_3_release",
    "sfx_windy_loop_wind",
    "sfx_windy_attack",
    "sfx_ninja_throw",
    "sfx_ninja_skill_1_throw",
    "sfx_ninja_skill_1_explode",
    "sfx_ninja_skill_2_charge",
    "sfx_ninja_skill_2_bunshin",
    "sfx_ninja_skill_3_active",
    "sfx_ninja_skill_3_hit",
};

}  // namespace

std::string_view ToString(AudioClipName name) {
    const auto index = static_cast<int32_t>(name);
    // A number outside the table, such as one cast from bad data, gives an empty view instead of
    // reading past the array.
    if (index < 0 || index >= kAudioClipNameCount) return {};
    return kNames[static_cast<size_t>(index)];
}

// A linear search for an exact match, letter case included. "None" is a valid name and gives id 0,
// which differs from the empty result for unknown text.
std::optional<AudioClipName> ParseAudioClipName(std::string_view text) {
    for (size_t index = 0; index < kNames.size(); ++index) {
        if (kNames[index] == text) return static_cast<AudioClipName>(index);
    }
    return std::nullopt;
}

}  // namespace game
