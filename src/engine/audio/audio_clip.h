#pragma once

#include <memory>
#include <string>

#include "engine/object.h"

namespace engine {

// A sound asset: a name and a length. Its instance id tells clips apart.
class AudioClip final : public Object {
public:
    // A negative or not finite length counts as 0.
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    struct Token {};

public:
    AudioClip(Token, std::string name, float lengthSeconds);
    AudioClip(const AudioClip&) = delete;

private:
    std::string name_;
    float length_;
};

}  // namespace engine
