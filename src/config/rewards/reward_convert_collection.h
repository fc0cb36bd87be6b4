#pragma once

#include <cstdint>
#include <vector>

#include "core/reward_item.h"
#include "core/reward_type.h"

namespace game {

// One conversion rule: every whole `sourcePerUnit` of a reward of `sourceType` gives one set of `results`.
struct RewardConvertModel {
    RewardType sourceType = RewardType::None;
    int32_t sourcePerUnit = 1;
    RewardList results;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("sourceType", self.sourceType);
        v.Member("sourcePerUnit", self.sourcePerUnit);
        v.Member("results", self.results);
    }
};

// The authored conversion table; the first rule of a source type is the one used.
class RewardConvertCollection {
public:
    std::vector<RewardConvertModel> dataGroups;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("dataGroups", self.dataGroups);
    }
};

}  // namespace game
