#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/sound/background_music_playlist.h"
#include "core/sound/sound_data_so.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_mixer.h"

namespace game {

// The sound assets of the game, read from the content folder:
//   "AudioClips.json"   {"clips": [{"name", "length"}]}
//   "SoundDataSO.json"  {"soundDataList": [{"Name", "Clip", "Variations", "VolumeDefault"}]}
//   "SoundMixer.json"   {"name", "groups": [{"name", "exposedParameter"}],
//                        "backgroundMusicPlaylists": [{"gameState", "clips"}]}
// Clips are named; a name the clip list lacks reads as an empty clip (logged).
struct SoundContent {
    std::shared_ptr<engine::AudioClipLibrary> clips;
    std::shared_ptr<engine::AudioMixer> mixer;
    std::shared_ptr<SoundDataSO> soundData;
    std::vector<BackgroundMusicPlaylist> backgroundMusicPlaylists;

    // None when a file is missing or unreadable (logged).
    static std::optional<SoundContent> Load(const std::filesystem::path& contentFolder);
    // Same, from the three texts.
    static std::optional<SoundContent> FromJson(std::string_view clipsJson, std::string_view soundDataJson,
                                                std::string_view mixerJson);
};

}  // namespace game
