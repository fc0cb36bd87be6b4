#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/text/rounding.h"
#include "progression/end_game/end_game_collected_items_utility.h"

namespace game {

// What Populate recorded for one container: the rows the fly-to-counter animations start from and the
// container's conversion. Shared by the rows and the conversion halves of EndGameCollectedItemsUtility.
struct CollectedItemsRegistry {
    std::map<ResourceTypes, std::vector<engine::Ref<UIItemTemplate>>> ResourceSources;
    std::vector<std::pair<RewardType, engine::Ref<UIItemTemplate>>> DisplayedRewardSources;
    std::optional<EndGameCollectedItemsUtility::ConvertAnimation> Animation;
};

std::map<const engine::Transform*, CollectedItemsRegistry>& CollectedItemsRegistries();

// A shown quantity: rounded to nearest, ties to even.
inline int RoundCollectedValue(float value) {
    return engine::RoundHalfToEvenToInt32(static_cast<double>(value));
}

}  // namespace game
