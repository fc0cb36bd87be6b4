/*
 * Turns group volumes in decibels into linear gains and lets exposed parameters drive them by
 * name. The mixer owns its groups through groups_, with the master first and none ever removed, so
 * the raw parent and group pointers stay valid while the mixer lives. Setting and clearing a
 * parameter both end in Apply, which passes the value on to the tied group.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixerGroup::SetVolumeDb(float decibels) {
    if (!std::isnan(decibels)) volumeDb_ = decibels;
}

float AudioMixerGroup::Gain() const {
    // -20 dB gives 10^-1 = 0.1 and 0 dB gives 1.
    const float own = volumeDb_ <= kSilenceDb ? 0.0f : std::pow(10.0f, volumeDb_ / 20.0f);
    // Gains multiply up to the master: 0.1 under a parent of 0.5 gives 0.05, and one silent
    // ancestor silences the group.
    return parent_ ? own * parent_->Gain() : own;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::make_shared<AudioMixer>(Token{}, std::move(name));
}

AudioMixer::AudioMixer(Token, std::string name) : name_(std::move(name)) {
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Share(AudioMixerGroup* group) {
    // The aliasing constructor points at the group but shares ownership of the mixer.
    // shared_from_this needs a mixer already held by a shared_ptr, so the constructor cannot call
    // this.
    return group ? std::shared_ptr<AudioMixerGroup>(shared_from_this(), group) : nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::master() {
    return Share(groups_.front().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (parent == nullptr) parent = groups_.front().get();
    // Names are unique across the whole mixer, not just under one parent, and "Master" is always
    // taken.
    if (&parent->mixer() != this || FindGroup(name)) return nullptr;
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(name), parent));
    return Share(groups_.back().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    auto it = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g->name() == name; });
    return it == groups_.end() ? nullptr : Share(it->get());
}

bool AudioMixer::ExposeParameter(std::string name, float initialValue, AudioMixerGroup* volumeOf) {
    if (FindParameter(name) != nullptr || std::isnan(initialValue)) return false;
    if (volumeOf != nullptr && &volumeOf->mixer() != this) return false;
    parameters_.push_back({std::move(name), initialValue, initialValue, volumeOf});
    // Applied at once, so the initial value replaces the volume the group had.
    Apply(parameters_.back(), initialValue);
    return true;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    Parameter* parameter = FindParameter(name);
    if (parameter == nullptr || std::isnan(value)) return false;
    Apply(*parameter, value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) return false;
    value = parameter->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) return false;
    Apply(*parameter, parameter->initialValue);
    return true;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
    std::vector<std::string> names;
    for (const Parameter& parameter : parameters_) names.push_back(parameter.name);
    return names;
}

AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) {
    auto it =
        std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.name == name; });
    return it == parameters_.end() ? nullptr : &*it;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    return const_cast<AudioMixer*>(this)->FindParameter(name);
}

void AudioMixer::Apply(Parameter& parameter, float value) {
    parameter.value = value;
    // The link runs one way: calling SetVolumeDb on the group directly leaves the parameter's
    // stored value as it was.
    if (parameter.group) parameter.group->SetVolumeDb(value);
}

}  // namespace engine
