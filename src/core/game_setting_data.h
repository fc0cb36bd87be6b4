#pragma once

namespace game {

// Music, sound and vibration settings over stored preferences; the flags live for the process.
class GameSettingData {
public:
    GameSettingData() = delete;

    static inline bool IsPlayMusic = true;
    static inline bool IsPlaySound = true;
    static inline bool IsPlayVibration = true;

    // Each flag is on exactly when its stored integer is 1 (stored default 1).
    static void InitData();

    static void SetPlayMusic(bool on);
    static void SetPlaySound(bool on);
    static void SetVibration(bool on);

    // Stored volume (default 1) clamped into 0..1.
    static float MusicVolume();
    static float SoundVolume();
    // Stores the clamped volume, then switches the flag on exactly when it is above 0.
    static void SetMusicVolume(float volume);
    static void SetSoundVolume(float volume);
};

}  // namespace game
