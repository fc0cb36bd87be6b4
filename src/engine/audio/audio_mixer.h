#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// A bus of a mixer; sources routed to it are attenuated by its volume and those of the groups above.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
        : mixer_(mixer), name_(std::move(name)), parent_(parent) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& name() const { return name_; }
    AudioMixer& mixer() const { return mixer_; }
    // nullptr for the master group.
    AudioMixerGroup* parent() const { return parent_; }
    float volumeDb() const { return volumeDb_; }
    // NaN is refused.
    void SetVolumeDb(float decibels);
    // Linear gain of this group and the groups above it; 0 at or below kSilenceDb.
    float Gain() const;

    static constexpr float kSilenceDb = -80.0f;

private:
    AudioMixer& mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0.0f;
};

// A mixer with a "Master" group, groups below it and exposed float parameters (in dB when they drive
// a group's volume). Values outside the audible range are kept as set; only the gain is limited.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
    struct Token {};

public:
    static std::shared_ptr<AudioMixer> Create(std::string name);
    AudioMixer(Token, std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }
    // Groups are handed out sharing the mixer's ownership, so a source keeps its mixer alive.
    std::shared_ptr<AudioMixerGroup> master();
    // A new group under parent (the master when nullptr); nullptr when the name is taken or parent
    // belongs to another mixer.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);

    // False when the name is taken. With volumeOf, the parameter is that group's volume.
    bool ExposeParameter(std::string name, float initialValue, AudioMixerGroup* volumeOf = nullptr);
    // False for a name that is not exposed, or NaN.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the initial value; false for a name that is not exposed.
    bool ClearFloat(std::string_view name);
    std::vector<std::string> exposedParameters() const;

private:
    struct Parameter {
        std::string name;
        float initialValue;
        float value;
        AudioMixerGroup* group;
    };

    Parameter* FindParameter(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;
    std::shared_ptr<AudioMixerGroup> Share(AudioMixerGroup* group);
    static void Apply(Parameter& parameter, float value);

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
