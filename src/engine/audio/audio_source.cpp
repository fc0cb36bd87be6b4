/*
 * Keeps one main voice and a list of one-shots, and reports their starts and ends to the host's
 * audio output. While main_ is empty, pendingTime_ holds the position the next Play starts from.
 * An enabled source is registered with the AudioSystem, whose frame step calls Advance to move the
 * voices on. A single paused_ flag holds the main clip and the one-shots together.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/host_service.h"
#include "engine/platform/log.h"
#include "engine/platform/math.h"

namespace engine {

namespace {

float ClampedOrKept(float value, float min, float max, float kept) {
    return std::isnan(value) ? kept : Mathf::Clamp(value, min, max);
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing where it is.
    if (clip == settings_.clip) return;
    FinishClip(AudioVoiceEnd::Stopped);
    settings_.clip = std::move(clip);
    pendingTime_ = 0;
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = ClampedOrKept(volume, 0.0f, 1.0f, settings_.volume);
}

void AudioSource::SetPitch(float pitch) {
    settings_.pitch = ClampedOrKept(pitch, 0.0f, 3.0f, settings_.pitch);
}

void AudioSource::SetSpatialBlend(float blend) {
    settings_.spatialBlend = ClampedOrKept(blend, 0.0f, 1.0f, settings_.spatialBlend);
}

AudioOutput* AudioSource::Output() {
    AudioSystem* system = PerHost<AudioSystem>::Find();
    return system ? &system->output() : nullptr;
}

AudioVoice AudioSource::Voice(std::shared_ptr<AudioClip> clip, double position, float volumeScale,
                              bool oneShot) const {
    // The volume is worked out here once; later changes to volume, mute or mixer do not alter a
    // voice already made.
    return {GetInstanceID(), std::move(clip), position, EffectiveVolume() * volumeScale, oneShot};
}

float AudioSource::EffectiveVolume() const {
    if (settings_.mute) return 0.0f;
    return settings_.volume * (settings_.group ? settings_.group->Gain() : 1.0f);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}' is switched off and cannot play", name());
        return;
    }
    if (!settings_.clip) return;
    // Read before FinishClip empties main_. After SetTime(2.5) on a stopped source this is 2.5;
    // with a clip playing or paused it is 0.
    const double start = main_ ? 0.0 : pendingTime_;
    FinishClip(AudioVoiceEnd::Stopped);
    pendingTime_ = 0;
    paused_ = false;
    main_ = Voice(settings_.clip, start, 1.0f, false);
    if (AudioOutput* output = Output()) output->OnStarted(*main_);
}

void AudioSource::Stop() {
    FinishClip(AudioVoiceEnd::Stopped);
    std::vector<AudioVoice> oneShots;
    // The member list is emptied before the output is told, so a callback that changes it cannot
    // disturb the loop.
    oneShots.swap(oneShots_);
    if (AudioOutput* output = Output()) {
        for (const AudioVoice& voice : oneShots) output->OnFinished(voice, AudioVoiceEnd::Stopped);
    }
    pendingTime_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    // With nothing to hold, the flag stays false, so a later Play or PlayOneShot is not affected.
    if (paused_ || (!main_ && oneShots_.empty())) return;
    paused_ = true;
    AudioOutput* output = Output();
    if (output && main_) output->OnPaused(*main_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioOutput* output = Output();
    if (output && main_) output->OnResumed(*main_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}' is switched off and cannot play", name());
        return;
    }
    if (!clip) return;
    // A NaN scale counts as 1. A one-shot added while paused stays at 0 until the source resumes.
    oneShots_.push_back(Voice(std::move(clip), 0.0, ClampedOrKept(volumeScale, 0.0f, 1.0f, 1.0f), true));
    if (AudioOutput* output = Output()) output->OnStarted(oneShots_.back());
}

bool AudioSource::isPlaying() const {
    return !paused_ && (main_ || !oneShots_.empty());
}

float AudioSource::time() const {
    return static_cast<float>(main_ ? main_->position : pendingTime_);
}

void AudioSource::SetTime(float seconds) {
    const float length = settings_.clip ? settings_.clip->length() : 0.0f;
    // Without a clip the length is 0, so the time becomes 0 too.
    const double clamped = std::isnan(seconds) ? 0.0 : Mathf::Clamp(seconds, 0.0f, length);
    if (main_)
        main_->position = clamped;
    else
        pendingTime_ = clamped;
}

void AudioSource::OnEnable() {
    // Current makes the system on first use, so the Play below has an output to report to.
    if (AudioSystem* system = AudioSystem::Current()) system->Register(this);
    if (settings_.playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* system = PerHost<AudioSystem>::Find()) system->Unregister(this);
}

void AudioSource::FinishClip(AudioVoiceEnd how) {
    if (!main_) return;
    const AudioVoice voice = std::move(*main_);
    // Cleared before the output is told, so a callback already sees the clip as finished.
    main_.reset();
    // The pause outlives the main clip only while one-shots are still held by it.
    paused_ = paused_ && !oneShots_.empty();
    if (AudioOutput* output = Output()) output->OnFinished(voice, how);
}

void AudioSource::Advance(double seconds, AudioOutput& output) {
    if (paused_) return;
    const double step = seconds * settings_.pitch;
    if (main_) {
        main_->position += step;
        const double length = main_->clip->length();
        if (main_->position >= length) {
            // Wrapping keeps the overshoot: 5.3 s in a 2 s clip becomes 1.3. A clip of length 0
            // ends even when looping, since fmod by 0 gives NaN.
            if (settings_.loop && length > 0)
                main_->position = std::fmod(main_->position, length);
            else
                FinishClip(AudioVoiceEnd::Ended);
        }
    }
    // Ended one-shots are reported after erase_if is done, because a callback may change
    // oneShots_.
    std::vector<AudioVoice> ended;
    std::erase_if(oneShots_, [&](AudioVoice& voice) {
        voice.position += step;
        if (voice.position < voice.clip->length()) return false;
        ended.push_back(voice);
        return true;
    });
    for (const AudioVoice& voice : ended) output.OnFinished(voice, AudioVoiceEnd::Ended);
}

}  // namespace engine
