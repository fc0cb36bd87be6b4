#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// Clips by name.
class AudioClipLibrary {
public:
    // False for nullptr or a name already present (the first clip of a name stays).
    bool Add(std::shared_ptr<AudioClip> clip);
    // nullptr when absent.
    std::shared_ptr<AudioClip> Find(std::string_view name) const;
    bool Remove(std::string_view name);
    size_t size() const { return clips_.size(); }

private:
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace engine
