#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/sound/sound_data.h"

namespace game {

// The sound table: each sound id's clips and default volume.
class SoundDataSO {
public:
    std::vector<SoundData> soundDataList;

    // The first row of the id; nullptr when absent. Valid until the list is edited.
    const SoundData* GetSoundData(AudioClipName name);
    // An empty search gives every row; otherwise, in list order, the rows whose id name contains the
    // text, ignoring case.
    std::vector<SoundData> GetSoundDataByName(std::string_view searchString) const;
    void RebuildCache();
    // Called after soundDataList was edited: the lookup is built again on next use.
    void OnValidate() { cache_.reset(); }

private:
    // Row index by id.
    std::optional<std::unordered_map<AudioClipName, size_t>> cache_;
};

}  // namespace game
