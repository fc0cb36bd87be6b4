/*
 * Plays music, one-shot effects and looping effects through engine audio sources, and turns volume
 * settings into mixer gains. Music is driven by a wanted flag: Update polls the music source and,
 * when it has gone quiet, draws the next clip from a shuffle bag filled from the playlist of the
 * current game state. Loops get one child source per sound id, created on first use and reused
 * afterwards. Fades run as coroutines that share a map of version numbers with the manager, and
 * removing or changing an entry there is what cancels a fade.
 */
#include "core/sound/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_event_bus.h"
#include "core/game_setting_data.h"
#include "core/state/game_state_manager.h"
#include "engine/delegate.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"

namespace game {
namespace {

constexpr const char* kIsPlayMusicKey = "IsPlayMusic";
constexpr const char* kIsPlaySoundKey = "IsPlaySound";
constexpr float kSilenceDecibels = -100.0f;
constexpr float kLoopEndMargin = 0.01f;

bool HasPlayableClip(const BackgroundMusicPlaylist& playlist) {
    return std::any_of(playlist.clips.begin(), playlist.clips.end(),
                       [](const auto& clip) { return clip != nullptr; });
}

// Reads as None while there is no state manager, so a playlist can still be chosen through the
// fallback.
GameState CurrentGameState() {
    const auto manager = GameStateManager::Instance();
    return manager ? manager->CurrentGameState : GameState::None;
}

}  // namespace

void SoundManager::Awake() {
    MonoSingleton::Awake();
    // A component that is not the singleton instance must not go on: the two volume handlers are
    // assigned, not added, so it would take them over from the real one.
    if (!IsInstance()) return;
    GameEventBus::OnChangeSound = engine::Delegate<float>::Bind<&SoundManager::OnSoundChange>(this);
    GameEventBus::OnChangeSoundFx = engine::Delegate<float>::Bind<&SoundManager::OnSoundFxChange>(this);
    GameStateManager::OnGameStateChange.Register(
        engine::Delegate<GameState>::Bind<&SoundManager::OnGameStateChanged>(this));
}

void SoundManager::Start() {
    const bool musicOn = engine::PlayerPrefs::GetInt(kIsPlayMusicKey, 1) == 1;
    const bool soundOn = engine::PlayerPrefs::GetInt(kIsPlaySoundKey, 1) == 1;
    OnSoundChange(musicOn ? GameSettingData::MusicVolume() : 0.0f);
    OnSoundFxChange(soundOn ? GameSettingData::SoundVolume() : 0.0f);
    SelectBackgroundMusicForCurrentState();
    // Music may already be wanted here if PlayBackGroundMusic ran earlier; a source that is
    // already playing is left alone.
    if (musicWanted_ && (!bgMusicSource || !bgMusicSource->isPlaying())) PlayNextBackgroundMusic();
}

void SoundManager::Update() {
    if (musicWanted_ && bgMusicSource && !bgMusicSource->isPlaying()) PlayNextBackgroundMusic();
}

void SoundManager::OnDestroy() {
    if (!IsInstance()) return;
    // The running fades share this map, so emptying it makes each of them end when it next
    // resumes, without touching its source.
    fadeVersions_->clear();
    GameStateManager::OnGameStateChange.UnRegister(
        engine::Delegate<GameState>::Bind<&SoundManager::OnGameStateChanged>(this));
}

void SoundManager::PlayOnce(AudioClipName clipName) {
    if (engine::Ref<SoundManager> sound = Instance()) sound->PlayOneShot(clipName);
}

void SoundManager::PlayOneShot(AudioClipName clipName) {
    if (!fxMusicSource || !soundDataSO) return;
    // The id is widened to 64 bits before the addition because the offset, 2^40, does not fit in
    // 32 bits.
    if (!TryReserveOneShot(static_cast<int64_t>(clipName) + kSoundIdKeyOffset)) return;
    const SoundData* row = soundDataSO->GetSoundData(clipName);
    if (row == nullptr) return;
    auto clip = row->GetRandomClip();
    if (clip) fxMusicSource->PlayOneShot(std::move(clip), row->VolumeDefault);
}

void SoundManager::PlayOneShot(std::shared_ptr<engine::AudioClip> clip, float volume) {
    if (!fxMusicSource || !clip) return;
    if (!TryReserveOneShot(clip->GetInstanceID())) return;
    fxMusicSource->PlayOneShot(std::move(clip), volume);
}

void SoundManager::StopOneShot() {
    if (fxMusicSource) fxMusicSource->Stop();
}

bool SoundManager::TryReserveOneShot(int64_t key) {
    const double now = engine::Time::realtimeSinceStartup();
    const auto [entry, added] = lastOneShotTimes_.try_emplace(key, now);
    if (added) return true;
    if (now - entry->second < kOneShotRepeatGuardSeconds) return false;
    entry->second = now;
    return true;
}

void SoundManager::PlayLoop(AudioClipName clipName, float startTime) {
    if (!soundDataSO) return;
    const SoundData* row = soundDataSO->GetSoundData(clipName);
    if (row == nullptr) return;
    auto clip = row->GetRandomClip();
    if (!clip) return;
    engine::AudioSource* source = GetLoopSource(clipName);
    if (source == nullptr) source = CreateLoopSource(clipName);
    if (source == nullptr) return;
    // The fade has to be cancelled before the volume is restored, or its next step would lower the
    // volume again and finally stop the source.
    StopLoopFade(clipName);
    source->SetVolume(row->VolumeDefault);
    if (source->isPlaying()) return;
    // A start time past the end is pulled back to just before it: for a 2 s clip, 5 becomes 1.99.
    // A clip shorter than the margin starts at 0. The finite check is needed because std::clamp
    // would pass NaN through.
    const float latest = std::max(0.0f, clip->length() - kLoopEndMargin);
    const float start = std::isfinite(startTime) ? std::clamp(startTime, 0.0f, latest) : 0.0f;
    source->SetClip(std::move(clip));
    source->SetTime(start);
    source->Play();
}

engine::AudioSource* SoundManager::CreateLoopSource(AudioClipName clipName) {
    engine::GameObject* child =
        engine::GameObject::Create("Looping SFX - " + std::string(ToString(clipName)));
    child->SetParent(gameObject(), false);
    auto* source = child->AddComponent<engine::AudioSource>();
    if (source == nullptr) return nullptr;
    source->SetOutputAudioMixerGroup(fxMusicSource ? fxMusicSource->outputAudioMixerGroup() : nullptr);
    source->SetSpatialBlend(0.0f);
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    // Assignment rather than emplace, so an old entry whose reference now reads null is replaced.
    loopSources_[clipName] = source;
    return source;
}

engine::AudioSource* SoundManager::GetLoopSource(AudioClipName clipName) const {
    const auto found = loopSources_.find(clipName);
    return found == loopSources_.end() ? nullptr : found->second.Get();
}

void SoundManager::StopLoop(AudioClipName clipName) {
    StopLoopFade(clipName);
    if (engine::AudioSource* source = GetLoopSource(clipName)) {
        source->Stop();
        source->SetClip(nullptr);
    }
}

void SoundManager::PauseLoop(AudioClipName clipName) {
    engine::AudioSource* source = GetLoopSource(clipName);
    if (source == nullptr || !source->isPlaying()) return;
    // A paused source would make the fade loop see isPlaying as false and stop it on the next
    // resume, so the loop is stopped right away instead.
    if (fadeVersions_->contains(clipName)) {
        StopLoop(clipName);
    } else {
        source->Pause();
    }
}

void SoundManager::ResumeLoop(AudioClipName clipName) {
    if (engine::AudioSource* source = GetLoopSource(clipName)) source->UnPause();
}

void SoundManager::FadeOutLoop(AudioClipName clipName, float duration) {
    engine::AudioSource* source = GetLoopSource(clipName);
    // Written as a negated comparison so that a NaN duration also stops the loop at once.
    if (source == nullptr || !source->isPlaying() || !(duration > 0.0f)) {
        StopLoop(clipName);
        return;
    }
    StopLoopFade(clipName);
    // The counter is shared by all ids and grows with each fade, so a newer fade of the same id
    // carries a different number and the older one can tell it was replaced.
    const int version = ++fadeCounter_;
    (*fadeVersions_)[clipName] = version;
    FadeOutLoopAsync(clipName, source, duration, version, fadeVersions_).Forget();
}

void SoundManager::StopLoopFade(AudioClipName clipName) {
    fadeVersions_->erase(clipName);
}

// Static, and holding its own references to the source and the version map, so a suspended fade
// does not depend on the manager still existing. The volume follows unscaled time: from 0.8 over 2
// s, it stands at 0.6 after 0.5 s.
engine::Task<> SoundManager::FadeOutLoopAsync(AudioClipName clipName,
                                              engine::Ref<engine::AudioSource> sourceRef, float duration,
                                              int version, std::shared_ptr<FadeVersions> versionsRef) {
    const engine::Ref<engine::AudioSource> source = std::move(sourceRef);
    const std::shared_ptr<FadeVersions> versions = std::move(versionsRef);
    const float initial = source->volume();
    float elapsed = 0.0f;
    while (elapsed < duration && source && source->isPlaying()) {
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        source->SetVolume(initial + (0.0f - initial) * t);
        co_await engine::NextFrame();
        // StopLoop, PlayLoop or another FadeOutLoop may have run during the wait. The version is
        // checked before the source is touched again, so a cancelled fade cannot stop a sound that
        // was restarted.
        const auto current = versions->find(clipName);
        if (current == versions->end() || current->second != version) co_return;
    }
    if (source) {
        source->Stop();
        source->SetClip(nullptr);
    }
    // Reached only while the entry still holds this fade's version, so a newer fade's entry is not
    // erased.
    versions->erase(clipName);
}

void SoundManager::PlayBackGroundMusic() {
    musicWanted_ = true;
    if (bgMusicSource && !bgMusicSource->isPlaying()) PlayNextBackgroundMusic();
}

void SoundManager::StopBackGroundMusic() {
    musicWanted_ = false;
    if (bgMusicSource) bgMusicSource->Stop();
}

// At gain 1 a volume of 0.5 gives about -6 dB; at gain 2 it gives 0 dB, and full volume about +6
// dB. Zero is handled apart because its logarithm is minus infinity.
float SoundManager::VolumeToDecibels(float volume, float gain) {
    const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    const float x = gain * clamped;
    return x > 0.0f ? 20.0f * std::log10(x) : kSilenceDecibels;
}

void SoundManager::OnSoundChange(float volume) {
    SetMixerGain(SoundMixerGroup::BGMusic, VolumeToDecibels(volume, 1.0f));
}

void SoundManager::OnSoundFxChange(float volume) {
    SetMixerGain(SoundMixerGroup::SoundFx, VolumeToDecibels(volume, 2.0f));
}

void SoundManager::SetMixerGain(SoundMixerGroup group, float decibels) {
    if (audioMixer) audioMixer->SetFloat(ToString(group), decibels);
}

// The playlist is switched before the next clip is drawn. The current track is cut even when the
// new state leads to the same playlist.
void SoundManager::OnGameStateChanged(GameState state) {
    SelectBackgroundMusic(state);
    if (bgMusicSource) bgMusicSource->Stop();
    if (musicWanted_) PlayNextBackgroundMusic();
}

void SoundManager::SelectBackgroundMusicForCurrentState() {
    SelectBackgroundMusic(CurrentGameState());
}

// Takes the first playlist listed for the state if it has a non-null clip, otherwise the first
// playlist that has one. With no such playlist the selection stays empty and RandomBGM returns
// null.
void SoundManager::SelectBackgroundMusic(GameState state) {
    currentPlaylist_.reset();
    selectedState_ = state;
    hasSelection_ = true;
    const auto found = std::find_if(backgroundMusicPlaylists.begin(), backgroundMusicPlaylists.end(),
                                    [state](const auto& playlist) { return playlist.gameState == state; });
    if (found != backgroundMusicPlaylists.end() && HasPlayableClip(*found)) {
        currentPlaylist_ = *found;
    } else if (const BackgroundMusicPlaylist* fallback = FindFirstPlayablePlaylist()) {
        currentPlaylist_ = *fallback;
    }
    // Clips left over from the former playlist would otherwise be drawn before the bag is
    // refilled.
    shuffleBag_.clear();
}

const BackgroundMusicPlaylist* SoundManager::FindFirstPlayablePlaylist() const {
    const auto found = std::find_if(backgroundMusicPlaylists.begin(), backgroundMusicPlaylists.end(),
                                    [](const auto& playlist) { return HasPlayableClip(playlist); });
    return found == backgroundMusicPlaylists.end() ? nullptr : &*found;
}

void SoundManager::PlayNextBackgroundMusic() {
    // Catches a state that changed without a notification, as SetGameState does, before a clip is
    // drawn.
    if (!hasSelection_ || CurrentGameState() != selectedState_) SelectBackgroundMusicForCurrentState();
    if (!bgMusicSource) return;
    auto clip = RandomBGM();
    if (!clip) return;
    bgMusicSource->SetClip(std::move(clip));
    bgMusicSource->Play();
}

// Draws without replacement: three distinct clips each come up once before the bag is refilled and
// one can return. A clip listed twice is in the bag twice.
std::shared_ptr<engine::AudioClip> SoundManager::RandomBGM() {
    if (shuffleBag_.empty()) {
        if (!currentPlaylist_) return nullptr;
        std::copy_if(currentPlaylist_->clips.begin(), currentPlaylist_->clips.end(),
                     std::back_inserter(shuffleBag_), [](const auto& clip) { return clip != nullptr; });
    }
    if (shuffleBag_.empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(shuffleBag_.size()));
    auto clip = shuffleBag_[static_cast<size_t>(index)];
    shuffleBag_.erase(shuffleBag_.begin() + index);
    return clip;
}

}  // namespace game
