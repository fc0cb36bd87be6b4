/*
 * Builds the sound content from three JSON texts: the clip list, the sound table, and the mixer
 * with its music playlists. Clips are read first because the sound table and the playlists refer
 * to them by name. A missing clip costs a warning and leaves a null entry, whereas malformed JSON,
 * a missing required field or an unknown id throws. FromJson turns such an exception into a
 * warning and an empty result, so callers get the whole content or none.
 */
#include "core/sound/sound_content.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "core/state/game_state.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"

namespace game {
namespace {

// An absent or null member reads as an empty array, so loops over it run zero times. The empty
// array is static because a reference to it is returned.
const nlohmann::json& Member(const nlohmann::json& object, const char* name) {
    static const nlohmann::json kEmpty = nlohmann::json::array();
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? kEmpty : *found;
}

std::shared_ptr<engine::AudioClip> FindClip(const engine::AudioClipLibrary& clips,
                                            const nlohmann::json& name) {
    // An entry without a clip name is allowed and gives null without a warning; the empty array
    // from Member lands here too, as it is not a string.
    if (!name.is_string() || name.get<std::string>().empty()) return nullptr;
    auto clip = clips.Find(name.get<std::string>());
    if (!clip) engine::Log::Warning("SoundContent: no audio clip named \"{}\"", name.get<std::string>());
    return clip;
}

std::shared_ptr<engine::AudioClipLibrary> ReadClips(const nlohmann::json& root) {
    auto clips = std::make_shared<engine::AudioClipLibrary>();
    for (const nlohmann::json& entry : Member(root, "clips")) {
        const auto name = entry.at("name").get<std::string>();
        // The library refuses a second clip of the same name, which is only logged and does not
        // stop the load.
        if (!clips->Add(engine::AudioClip::Create(name, entry.at("length").get<float>()))) {
            engine::Log::Warning("SoundContent: audio clip \"{}\" listed twice; the first stays", name);
        }
    }
    return clips;
}

std::shared_ptr<SoundDataSO> ReadSoundData(const nlohmann::json& root,
                                           const engine::AudioClipLibrary& clips) {
    auto table = std::make_shared<SoundDataSO>();
    for (const nlohmann::json& entry : Member(root, "soundDataList")) {
        const auto idName = entry.at("Name").get<std::string>();
        const auto id = ParseAudioClipName(idName);
        // Unlike a missing clip, an unknown id ends the whole load, since the row would have no
        // key.
        if (!id) throw std::runtime_error("unknown sound id " + idName);
        SoundData row;
        row.Name = *id;
        row.Clip = FindClip(clips, Member(entry, "Clip"));
        for (const nlohmann::json& variation : Member(entry, "Variations"))
            row.Variations.push_back(FindClip(clips, variation));
        // The default covers only an absent field; a null or a text value makes the JSON library
        // throw.
        row.VolumeDefault = entry.value("VolumeDefault", 1.0f);
        table->soundDataList.push_back(std::move(row));
    }
    return table;
}

// Matches the exact text; a state added to the enum needs a line here before playlists can name
// it.
GameState ParseGameState(const std::string& text) {
    if (text == "None") return GameState::None;
    if (text == "MainMenu") return GameState::MainMenu;
    if (text == "InGame") return GameState::InGame;
    throw std::runtime_error("unknown game state " + text);
}

std::shared_ptr<engine::AudioMixer> ReadMixer(const nlohmann::json& root) {
    auto mixer = engine::AudioMixer::Create(root.at("name").get<std::string>());
    for (const nlohmann::json& entry : Member(root, "groups")) {
        const auto name = entry.at("name").get<std::string>();
        auto group = mixer->AddGroup(name);
        if (!group) throw std::runtime_error("mixer group listed twice: " + name);
        const auto parameter = entry.value("exposedParameter", std::string());
        // A group without a parameter name exposes nothing. A refused parameter is an error, even
        // when the earlier one belongs to another group.
        if (!parameter.empty() && !mixer->ExposeParameter(parameter, 0.0f, group.get())) {
            throw std::runtime_error("mixer parameter exposed twice: " + parameter);
        }
    }
    return mixer;
}

std::vector<BackgroundMusicPlaylist> ReadPlaylists(const nlohmann::json& root,
                                                   const engine::AudioClipLibrary& clips) {
    std::vector<BackgroundMusicPlaylist> playlists;
    for (const nlohmann::json& entry : Member(root, "backgroundMusicPlaylists")) {
        BackgroundMusicPlaylist playlist;
        playlist.gameState = ParseGameState(entry.at("gameState").get<std::string>());
        // Unresolved clips stay in the list as null, so its length matches the JSON.
        for (const nlohmann::json& clip : Member(entry, "clips"))
            playlist.clips.push_back(FindClip(clips, clip));
        playlists.push_back(std::move(playlist));
    }
    return playlists;
}

}  // namespace

std::optional<SoundContent> SoundContent::FromJson(std::string_view clipsJson, std::string_view soundDataJson,
                                                   std::string_view mixerJson) {
    try {
        SoundContent content;
        content.clips = ReadClips(nlohmann::json::parse(clipsJson));
        content.soundData = ReadSoundData(nlohmann::json::parse(soundDataJson), *content.clips);
        // Parsed into a local because both the mixer and the playlists are read from this one
        // document.
        const nlohmann::json mixer = nlohmann::json::parse(mixerJson);
        content.mixer = ReadMixer(mixer);
        content.backgroundMusicPlaylists = ReadPlaylists(mixer, *content.clips);
        return content;
    } catch (const std::exception& failure) {
        engine::Log::Warning("SoundContent: unreadable sound content: {}", failure.what());
        return std::nullopt;
    }
}

std::optional<SoundContent> SoundContent::Load(const std::filesystem::path& contentFolder) {
    const auto clips = engine::PersistentFiles::ReadText(contentFolder / "AudioClips.json");
    const auto soundData = engine::PersistentFiles::ReadText(contentFolder / "SoundDataSO.json");
    const auto mixer = engine::PersistentFiles::ReadText(contentFolder / "SoundMixer.json");
    // All three texts are needed; the single warning names the folder, not the file that could not
    // be read.
    if (!clips || !soundData || !mixer) {
        engine::Log::Warning("SoundContent: a sound content file is missing in {}", contentFolder.string());
        return std::nullopt;
    }
    return FromJson(*clips, *soundData, *mixer);
}

}  // namespace game
