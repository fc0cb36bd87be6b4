#pragma once

#include <memory>
#include <vector>

#include "core/reward_item.h"

namespace game {

// One rule of the conversion table: every whole `sourcePerUnit` of a `sourceType` reward gives one of
// each result.
struct RewardConvertModel {
    RewardType sourceType = RewardType::None;
    int sourcePerUnit = 1;
    std::vector<RewardItem> results;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("sourceType", self.sourceType);
        v.Member("sourcePerUnit", self.sourcePerUnit);
        v.Member("results", self.results);
    }
};

// The authored conversion table ("RewardConvertCollection.json").
class RewardConvertCollection {
public:
    std::vector<RewardConvertModel> dataGroups;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("dataGroups", self.dataGroups);
    }

    // Drops, with an error logged, every result that no grant module could pay and every rule left
    // without results, so that a conversion never yields a reward its claim would refuse.
    void Validate();
};

// Turns one reward into others by the conversion table. Main thread.
class RewardConvertService {
public:
    RewardConvertService() = delete;

    // Appends the conversion of source to results by the first rule of its type: units = Quantity /
    // sourcePerUnit (below 2 counts as 1), each positive result times units. Nothing without a source, a
    // result list, a positive quantity, a rule or a whole unit.
    static void Convert(const RewardItem* source, RewardList* results);
    // The table used instead of the configuration holder's; none goes back to it.
    static void SetCollection(std::shared_ptr<RewardConvertCollection> collection);
};

}  // namespace game
