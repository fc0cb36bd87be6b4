/*
 * Reads and writes the music, sound and vibration settings in a PreferenceStore. The on/off flags
 * are cached in fields, loaded by InitData and kept in step by the setters, while the volumes are
 * read from the store on each call. Setting a volume also sets the matching flag.
 */
#include "data/records/game_setting_data.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kMusicKey = "IsPlayMusic";
constexpr const char* kSoundKey = "IsPlaySound";
constexpr const char* kVibrationKey = "IsPlayVibration";
constexpr const char* kMusicVolumeKey = "MusicVolume";
constexpr const char* kSoundVolumeKey = "SoundVolume";

void StoreFlag(PreferenceStore& prefs, const char* key, bool& flag, bool on) {
    flag = on;
    prefs.SetInt(key, on ? 1 : 0);
}

float ReadVolume(PreferenceStore& prefs, const char* key) {
    // A missing key reads as full volume, and a stored 1.5 comes back as 1.0.
    return std::clamp(prefs.GetFloat(key, 1.0f), 0.0f, 1.0f);
}

float StoreVolume(PreferenceStore& prefs, const char* key, float volume) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    prefs.SetFloat(key, clamped);
    // Returning the clamped value lets the caller choose on or off from what was really stored.
    return clamped;
}

}  // namespace

void GameSettingData::InitData(PreferenceStore& prefs) {
    // A missing key counts as on; a stored number other than 1, such as 2, counts as off.
    IsPlayMusic = prefs.GetInt(kMusicKey, 1) == 1;
    IsPlaySound = prefs.GetInt(kSoundKey, 1) == 1;
    IsPlayVibration = prefs.GetInt(kVibrationKey, 1) == 1;
}

void GameSettingData::SetPlayMusic(PreferenceStore& prefs, bool on) {
    StoreFlag(prefs, kMusicKey, IsPlayMusic, on);
}
void GameSettingData::SetPlaySound(PreferenceStore& prefs, bool on) {
    StoreFlag(prefs, kSoundKey, IsPlaySound, on);
}
void GameSettingData::SetVibration(PreferenceStore& prefs, bool on) {
    StoreFlag(prefs, kVibrationKey, IsPlayVibration, on);
}

float GameSettingData::MusicVolume(PreferenceStore& prefs) {
    return ReadVolume(prefs, kMusicVolumeKey);
}
float GameSettingData::SoundVolume(PreferenceStore& prefs) {
    return ReadVolume(prefs, kSoundVolumeKey);
}

void GameSettingData::SetMusicVolume(PreferenceStore& prefs, float volume) {
    // A volume of -0.3 is stored as 0 and turns music off; 0.4 turns it on, even if it was
    // switched off before. SetPlayMusic alone leaves the stored volume as it is.
    SetPlayMusic(prefs, StoreVolume(prefs, kMusicVolumeKey, volume) > 0);
}

void GameSettingData::SetSoundVolume(PreferenceStore& prefs, float volume) {
    SetPlaySound(prefs, StoreVolume(prefs, kSoundVolumeKey, volume) > 0);
}

}  // namespace game
