/*
 * Keeps the player's music, sound and vibration settings in PlayerPrefs. The on/off flags are also
 * held in memory and need InitData to load them, while volumes are read from the store on each
 * call.
 */
#include "core/game_setting_data.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/player_prefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;

constexpr const char* kMusicKey = "IsPlayMusic";
constexpr const char* kSoundKey = "IsPlaySound";
constexpr const char* kVibrationKey = "IsPlayVibration";
constexpr const char* kMusicVolumeKey = "MusicVolume";
constexpr const char* kSoundVolumeKey = "SoundVolume";
constexpr float kDefaultVolume = 1.0f;

// Updates memory and store together, so the flag in use matches what the next InitData loads.
void StoreFlag(const char* key, bool& flag, bool on) {
    flag = on;
    PlayerPrefs::SetInt(key, on ? 1 : 0);
}

// Into 0 to 1; NaN, which std::clamp lets through, becomes the default.
float ClampVolume(float volume) {
    return std::isnan(volume) ? kDefaultVolume : std::clamp(volume, 0.0f, 1.0f);
}

// Clamps on reading too, since the stored number may be out of range.
float ReadVolume(const char* key) {
    return ClampVolume(PlayerPrefs::GetFloat(key, kDefaultVolume));
}

float StoreVolume(const char* key, float volume) {
    const float clamped = ClampVolume(volume);
    PlayerPrefs::SetFloat(key, clamped);
    return clamped;
}

}  // namespace

void GameSettingData::InitData() {
    // A missing key reads as 1, so a new player starts with it on; a stored value other than 1
    // means off.
    IsPlayMusic = PlayerPrefs::GetInt(kMusicKey, 1) == 1;
    IsPlaySound = PlayerPrefs::GetInt(kSoundKey, 1) == 1;
    IsPlayVibration = PlayerPrefs::GetInt(kVibrationKey, 1) == 1;
}

void GameSettingData::SetPlayMusic(bool on) {
    StoreFlag(kMusicKey, IsPlayMusic, on);
}
void GameSettingData::SetPlaySound(bool on) {
    StoreFlag(kSoundKey, IsPlaySound, on);
}
void GameSettingData::SetVibration(bool on) {
    StoreFlag(kVibrationKey, IsPlayVibration, on);
}

float GameSettingData::MusicVolume() {
    return ReadVolume(kMusicVolumeKey);
}
float GameSettingData::SoundVolume() {
    return ReadVolume(kSoundVolumeKey);
}

void GameSettingData::SetMusicVolume(float volume) {
    // The flag follows the clamped volume: -2 is stored as 0 and turns music off, 0.4 turns it on.
    // SetPlayMusic alone leaves the volume unchanged.
    SetPlayMusic(StoreVolume(kMusicVolumeKey, volume) > 0);
}
void GameSettingData::SetSoundVolume(float volume) {
    SetPlaySound(StoreVolume(kSoundVolumeKey, volume) > 0);
}

}  // namespace game
