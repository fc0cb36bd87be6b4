#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/mono_singleton.h"
#include "core/sound/audio_clip_name.h"
#include "core/sound/background_music_playlist.h"
#include "core/sound/sound_data_so.h"
#include "core/sound/sound_mixer_group.h"
#include "core/state/game_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/object.h"
#include "engine/tasks/task.h"

namespace game {

// The game's sound player: music by game state from shuffled playlists, one-shot effects with a repeat
// guard, named looping effects with a linear fade-out, and the music and effects gains on the mixer.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    // Two starts of one sound closer than this (real seconds) play once.
    static constexpr double kOneShotRepeatGuardSeconds = 0.08;
    // Keys of sounds played by id are offset by this, so they never meet clip instance ids.
    static constexpr int64_t kSoundIdKeyOffset = int64_t{1} << 40;

    std::shared_ptr<engine::AudioMixer> audioMixer;
    engine::Ref<engine::AudioSource> bgMusicSource;
    // Its mixer group is also given to every looping source.
    engine::Ref<engine::AudioSource> fxMusicSource;
    std::shared_ptr<SoundDataSO> soundDataSO;
    std::vector<BackgroundMusicPlaylist> backgroundMusicPlaylists;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Once on the effects source at the row's default volume.
    void PlayOneShot(AudioClipName clipName);
    // PlayOneShot on the live manager; nothing when there is none.
    static void PlayOnce(AudioClipName clipName);
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip, float volume);
    // Stops every one-shot in flight.
    void StopOneShot();

    // Starts the looping sound of the id, or only restores its default volume when it already plays.
    void PlayLoop(AudioClipName clipName, float startTime = 0.0f);
    void StopLoop(AudioClipName clipName);
    // Stops instead while a fade-out is pending.
    void PauseLoop(AudioClipName clipName);
    void ResumeLoop(AudioClipName clipName);
    // Linear to silence over duration unscaled seconds, then stopped; at once for 0 or less.
    void FadeOutLoop(AudioClipName clipName, float duration);
    // Cancels a pending fade-out without touching the source.
    void StopLoopFade(AudioClipName clipName);
    // The looping source of the id; nullptr before its first PlayLoop.
    engine::AudioSource* GetLoopSource(AudioClipName clipName) const;

    void PlayBackGroundMusic();
    void StopBackGroundMusic();
    bool IsMusicWanted() const { return musicWanted_; }

    // Volumes 0..1 (outside clamped; not a number counts as 0).
    void OnSoundChange(float volume);
    void OnSoundFxChange(float volume);

    // Gain in dB for a volume: 20 log10(gain * volume), -100 for silence.
    static float VolumeToDecibels(float volume, float gain);

private:
    using FadeVersions = std::map<AudioClipName, int>;

    void OnGameStateChanged(GameState state);
    void SelectBackgroundMusic(GameState state);
    void SelectBackgroundMusicForCurrentState();
    void PlayNextBackgroundMusic();
    std::shared_ptr<engine::AudioClip> RandomBGM();
    const BackgroundMusicPlaylist* FindFirstPlayablePlaylist() const;
    bool TryReserveOneShot(int64_t key);
    engine::AudioSource* CreateLoopSource(AudioClipName clipName);
    void SetMixerGain(SoundMixerGroup group, float decibels);
    static engine::Task<> FadeOutLoopAsync(AudioClipName clipName, engine::Ref<engine::AudioSource> source,
                                           float duration, int version,
                                           std::shared_ptr<FadeVersions> versions);

    bool musicWanted_ = false;
    // A copy of the selected playlist, so edits of the list cannot leave it dangling.
    std::optional<BackgroundMusicPlaylist> currentPlaylist_;
    GameState selectedState_ = GameState::None;
    bool hasSelection_ = false;
    std::vector<std::shared_ptr<engine::AudioClip>> shuffleBag_;
    std::map<AudioClipName, engine::Ref<engine::AudioSource>> loopSources_;
    // Shared with the running fades, which end once their entry is gone or changed.
    std::shared_ptr<FadeVersions> fadeVersions_ = std::make_shared<FadeVersions>();
    int fadeCounter_ = 0;
    std::unordered_map<int64_t, double> lastOneShotTimes_;
};

}  // namespace game
