/*
 * Joins its host's frame services and passes the sound time reported by the output on to the
 * registered sources. Sources add and remove themselves as they are enabled and disabled.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/simulated_audio_output.h"
#include "engine/host.h"
#include "engine/host_service.h"
#include "engine/object.h"

namespace engine {

AudioSystem::AudioSystem(Host& host) : host_(host), output_(std::make_shared<SimulatedAudioOutput>()) {
    host_.AddFrameService(this);
}

AudioSystem::~AudioSystem() {
    if (Host::Current() == &host_) host_.RemoveFrameService(this);
}

AudioSystem* AudioSystem::Current() {
    return PerHost<AudioSystem>::Get();
}

void AudioSystem::SetOutput(std::shared_ptr<AudioOutput> output) {
    output_ = output ? std::move(output) : std::make_shared<SimulatedAudioOutput>();
}

void AudioSystem::OnTaskPhase(const FrameTime& time) {
    const double seconds = output_->Advance(time);
    // Written as a negation so that NaN is turned away along with 0 and negative time.
    if (!(seconds > 0)) return;
    // Advancing can call back into code that changes sources_, so the loop runs over a copy and
    // skips those unregistered meanwhile.
    std::vector<Ref<AudioSource>> sources(sources_.begin(), sources_.end());
    // Keeps the output alive if SetOutput replaces it during the loop.
    const std::shared_ptr<AudioOutput> output = output_;
    for (const Ref<AudioSource>& source : sources) {
        if (source && std::find(sources_.begin(), sources_.end(), source.Get()) != sources_.end())
            source->Advance(seconds, *output);
    }
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(sources_, source);
}

}  // namespace engine
