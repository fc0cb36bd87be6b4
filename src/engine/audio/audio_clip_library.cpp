/*
 * Keeps one shared clip per name, in a map whose transparent comparison looks up a string_view
 * without building a string.
 */
#include "engine/audio/audio_clip_library.h"

namespace engine {

bool AudioClipLibrary::Add(std::shared_ptr<AudioClip> clip) {
    if (!clip) return false;
    // The key is a copy, independent of the pointer moved below.
    const std::string name = clip->name();
    return clips_.emplace(name, std::move(clip)).second;
}

std::shared_ptr<AudioClip> AudioClipLibrary::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

bool AudioClipLibrary::Remove(std::string_view name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return false;
    clips_.erase(it);
    return true;
}

}  // namespace engine
