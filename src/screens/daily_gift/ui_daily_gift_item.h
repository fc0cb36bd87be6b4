#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/economy/daily_rewards.h"
#include "core/pool/mono_pool.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/common/ui_reward_item.h"
#include "ui/widgets/state_handles/image_state_handle.h"

namespace game {

// One day of the daily gift: its caption, its rewards (on day 7 with a plus sign between them), the mark
// of a day taken and, on days 1 to 6, today's background. Reward cells and plus signs are pooled clones of
// their templates under rewardItemParent. Every reference is optional. Main thread only.
class UIDailyGiftItem : public engine::Behaviour {
public:
    static constexpr const char* kDayTerm = "ui_day";
    static constexpr int kTodayState = 1;
    static constexpr int kOtherDayState = 0;

    engine::ObjectLink<engine::Text> dayTitle;
    engine::ObjectLink<UIRewardItem> rewardItemPF;
    engine::ObjectLink<engine::Transform> rewardItemParent;
    engine::ObjectLink<engine::GameObject> claimedGO;
    engine::ObjectLink<engine::Image> plusGO;
    engine::ObjectLink<ImageStateHandle> bgImage;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("dayTitle", self.dayTitle);
        v.Member("rewardItemPF", self.rewardItemPF);
        v.Member("rewardItemParent", self.rewardItemParent);
        v.Member("claimedGO", self.claimedGO);
        v.Member("plusGO", self.plusGO);
        v.Member("bgImage", self.bgImage);
    }

    // Shows the day: caption, taken mark, today's background (by the save's current day) and its rewards.
    void SetupData(const DailyReward& dailyReward, bool isClaimed);
    // "ui_day" followed by the day number.
    void RefreshLocalizedText();
    void OnLanguageChanged(std::string language);

    const std::optional<DailyReward>& day() const { return day_; }
    // The reward cells and plus signs of the last set-up, in sibling order.
    MonoPool<UIRewardItem>* rewardPool() const { return rewardPool_.get(); }
    MonoPool<engine::Image>* plusPool() const { return plusPool_.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void CreatePools();
    void SetupRewards(const DailyReward& dailyReward);

    std::shared_ptr<MonoPool<UIRewardItem>> rewardPool_;
    std::shared_ptr<MonoPool<engine::Image>> plusPool_;
    std::optional<DailyReward> day_;
};

}  // namespace game
