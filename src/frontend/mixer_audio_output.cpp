/*
 * Plays each started voice on a mixer channel and keeps a map from voice to channel, so that later
 * pause, resume and end calls reach the right one. Sounds are decoded on demand into a cache that
 * also remembers failures. A voice that gets no sound or no channel leaves no entry, and its later
 * calls then do nothing. The device is opened before an object exists and closed by its
 * destructor, so a live object can count on an open mixer.
 */
#include "frontend/mixer_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/audio/audio_clip.h"
#include "engine/platform/log.h"

namespace frontend {

std::shared_ptr<MixerAudioOutput> MixerAudioOutput::Open(std::filesystem::path soundFolder,
                                                         std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound device (") + SDL_GetError() + ")";
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("the sound device could not be opened (") + Mix_GetError() + ")";
        // No object exists yet whose destructor would undo the earlier steps, so they are undone
        // here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_shared<MixerAudioOutput>(Token{}, std::move(soundFolder));
}

MixerAudioOutput::MixerAudioOutput(Token, std::filesystem::path soundFolder)
    : soundFolder_(std::move(soundFolder)) {}

MixerAudioOutput::~MixerAudioOutput() {
    // Playing channels still read the chunks, so they are halted before the chunks are freed, and
    // the chunks go before the mixer is closed.
    Mix_HaltChannel(-1);
    for (const auto& [name, chunk] : chunks_)
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioOutput::VoiceKey MixerAudioOutput::KeyOf(const engine::AudioVoice& voice) {
    return {voice.sourceId, voice.clip ? voice.clip->GetInstanceID() : 0, voice.oneShot};
}

Mix_Chunk* MixerAudioOutput::Chunk(const std::string& clipName) {
    if (auto known = chunks_.find(clipName); known != chunks_.end()) return known->second;
    Mix_Chunk* chunk = nullptr;
    // Plain names only: a clip name never reaches outside the sound folder.
    const bool plain = !clipName.empty() && clipName.find('/') == std::string::npos &&
                       clipName.find('\\') == std::string::npos && clipName != "." && clipName != "..";
    // An .ogg wins over a .wav of the same name, and the first file found settles the matter even
    // when it does not decode.
    for (const char* extension : {".ogg", ".wav"}) {
        const std::filesystem::path file = soundFolder_ / (clipName + extension);
        std::error_code missing;
        if (!plain || !std::filesystem::is_regular_file(file, missing)) continue;
        chunk = Mix_LoadWAV(file.string().c_str());
        if (chunk == nullptr)
            engine::Log::Error("Sound {} does not decode ({}); clip {} stays silent", file.string(),
                               Mix_GetError(), clipName);
        break;
    }
    // A null chunk is stored too, so a missing or broken file is looked for and logged once, not
    // at every play.
    chunks_.emplace(clipName, chunk);
    return chunk;
}

int MixerAudioOutput::ChannelOf(const engine::AudioVoice& voice) const {
    const auto found = channels_.find(KeyOf(voice));
    return found != channels_.end() ? found->second : -1;
}

void MixerAudioOutput::OnStarted(const engine::AudioVoice& voice) {
    if (!voice.clip) return;
    Mix_Chunk* chunk = Chunk(voice.clip->name());
    if (chunk == nullptr) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return;  // every channel busy: this voice stays silent
    // The channel is known only once playing has begun and keeps its former volume, so each start
    // sets it anew; 0.5 becomes 64 of the mixer's 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(voice.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // A channel taken over from an older voice that already ended on the device.
    std::erase_if(channels_, [channel](const auto& entry) { return entry.second == channel; });
    channels_[KeyOf(voice)] = channel;
}

// When the file is shorter than the clip, its channel may already play a newer voice. OnStarted
// has then dropped this voice's entry, so the halt does not cut the newer one off.
void MixerAudioOutput::OnFinished(const engine::AudioVoice& voice, engine::AudioVoiceEnd /*how*/) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // The file may run longer than the clip: the clip's end ends the sound too.
    Mix_HaltChannel(channel);
    channels_.erase(KeyOf(voice));
}

void MixerAudioOutput::OnPaused(const engine::AudioVoice& voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudioOutput::OnResumed(const engine::AudioVoice& voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

}  // namespace frontend
