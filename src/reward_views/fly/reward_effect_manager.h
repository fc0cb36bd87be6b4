#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/mono_singleton.h"
#include "core/reward_type.h"
#include "engine/tween/tween.h"
#include "reward_views/fly/reward_fly_effect_data.h"

namespace game {

// The single-item fly effect: for each configured reward type, a copy of the row's item flies from the
// requesting slot to the row's landing place, over the screens when the row names a canvas. It takes its
// requests from the reward flight channel and changes no balance. Main thread only.
class RewardEffectManager : public MonoSingleton<RewardEffectManager> {
public:
    RewardEffectManager() = default;
    RewardEffectManager(const RewardEffectManager& other);

    // The rows, in order; a later row of a type replaces an earlier one. Set before the manager wakes:
    // the mapped rows are not re-read.
    std::vector<RewardFlyEffectData> RewardEffectDataList;

    // Maps the rows and listens on the channel under their types; nothing once mapped.
    void InitData();
    // Types without a row are ignored.
    void SetEndKey(RewardType type, engine::RectTransform* landing);
    void SetCanvasParent(RewardType type, engine::Canvas* canvas);
    // The channel handler.
    void PlayAnim(int32_t rewardType, engine::RectTransform* start);

    // The row that answers the type, or nullptr.
    RewardFlyEffectData* Find(RewardType type);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::unordered_map<int32_t, RewardFlyEffectData*> rows_;
    std::vector<engine::Tween> flights_;
};

}  // namespace game
