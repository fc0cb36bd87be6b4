/*
 * Answers lookups on the sound table: by id through a lazily built map of row indexes, by name
 * fragment through a scan that leaves the map alone.
 */
#include "core/sound/sound_data_so.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {
namespace {

std::string Lower(std::string_view text) {
    std::string lowered(text);
    // std::tolower is undefined for negative char values, hence the unsigned char parameter.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

const SoundData* SoundDataSO::GetSoundData(AudioClipName name) {
    if (!cache_) RebuildCache();
    const auto found = cache_->find(name);
    // The size check covers a list that shrank after the map was built.
    if (found == cache_->end() || found->second >= soundDataList.size()) return nullptr;
    return &soundDataList[found->second];
}

std::vector<SoundData> SoundDataSO::GetSoundDataByName(std::string_view searchString) const {
    if (searchString.empty()) return soundDataList;
    const std::string search = Lower(searchString);
    std::vector<SoundData> found;
    for (const SoundData& row : soundDataList) {
        if (Lower(ToString(row.Name)).find(search) != std::string::npos) found.push_back(row);
    }
    return found;
}

void SoundDataSO::RebuildCache() {
    cache_.emplace();
    for (size_t index = 0; index < soundDataList.size(); ++index) {
        // try_emplace keeps an existing entry, so the earliest of several rows with one id wins.
        cache_->try_emplace(soundDataList[index].Name, index);
    }
}

}  // namespace game
