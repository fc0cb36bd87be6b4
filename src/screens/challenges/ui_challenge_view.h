#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "challenges/challenge_config_so.h"
#include "challenges/challenge_view_logic.h"
#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/challenges/ui_item_challenge_detail.h"
#include "ui/notify/notify_element.h"

namespace game {

// One challenge's card on the challenge screen: name, description, background, attempts left of the day's
// total, the countdown to the next refill (on the unscaled clock, only while the card is enabled), the
// distinct rewards of all its rungs, and its unlocked or locked face; a tap on an unlocked card opens the
// challenge's detail popup. Absent widgets are skipped. Main thread only.
class UIChallengeView : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Text> nameText;
    engine::ObjectLink<engine::Text> unlockText;
    engine::ObjectLink<engine::Text> detailText;
    engine::ObjectLink<engine::Image> backgroundImage;
    engine::ObjectLink<UIItemChallengeDetail> rewardItemTemplate;
    engine::ObjectLink<engine::Transform> rewardItemContainer;
    engine::ObjectLink<engine::Text> resetTimeText;
    // Formats the countdown as its one argument; empty shows the countdown itself.
    std::string resetTimeTextKey;
    // Seconds between countdown updates; at least 0.1 is used.
    float countdownTick = 1;
    engine::ObjectLink<engine::Image> attemptIconImage;
    engine::ObjectLink<engine::Text> attemptsText;
    std::string attemptsFormat = "{0}/{1}";
    engine::ObjectLink<engine::Button> openButton;
    engine::ObjectLink<engine::CanvasGroup> unlockedGroup;
    engine::ObjectLink<engine::CanvasGroup> lockedGroup;
    engine::ObjectLink<NotifyElement> attemptBadge;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("nameText", self.nameText);
        v.Member("unlockText", self.unlockText);
        v.Member("detailText", self.detailText);
        v.Member("backgroundImage", self.backgroundImage);
        v.Member("rewardItemTemplate", self.rewardItemTemplate);
        v.Member("rewardItemContainer", self.rewardItemContainer);
        v.Member("resetTimeText", self.resetTimeText);
        v.Member("resetTimeTextKey", self.resetTimeTextKey);
        v.Member("countdownTick", self.countdownTick);
        v.Member("attemptIconImage", self.attemptIconImage);
        v.Member("attemptsText", self.attemptsText);
        v.Member("attemptsFormat", self.attemptsFormat);
        v.Member("openButton", self.openButton);
        v.Member("unlockedGroup", self.unlockedGroup);
        v.Member("lockedGroup", self.lockedGroup);
        v.Member("attemptBadge", self.attemptBadge);
    }

    // Activates the card, binds a new view logic of the configuration's type (none without one) and the
    // badge to the type's key, then draws it.
    virtual void Setup(std::shared_ptr<const ChallengeConfigSO> config);
    virtual void UpdateVisual();
    // The distinct rewards of rungs 1 to the top, by (type, item), the first rung that has a pair deciding
    // its amount, laid out without quantities.
    virtual void SpawnRewardItems();
    virtual void UpdateResetCountdown();
    virtual void OnOpenClicked();

    ChallengeViewLogicBase* viewLogic() const { return viewLogic_.value.get(); }
    const RewardList& distinctRewards() const { return distinctRewards_; }
    const std::vector<engine::Ref<UIItemChallengeDetail>>& rewardItems() const { return rewardItems_; }
    // The countdown loop is waiting for its next update.
    bool IsCountdownRunning() const;
    // The interval the countdown waits between updates, in unscaled seconds.
    double CountdownInterval() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    // A copied card starts with none of the run-time state below.
    template <class T>
    struct Fresh {
        Fresh() = default;
        Fresh(const Fresh&) {}
        Fresh& operator=(const Fresh&) { return *this; }
        T value{};
    };

    void StopCountdown();
    engine::Task<> RunCountdownAsync(engine::CancellationToken token);
    void CollectDistinctRewards(const std::vector<const ChallengeRewardEntry*>& entries);

    Fresh<std::unique_ptr<ChallengeViewLogicBase>> viewLogic_;
    std::vector<engine::Ref<UIItemChallengeDetail>> rewardItems_;
    RewardList distinctRewards_;
    std::map<std::pair<RewardType, int32_t>, size_t> seenRewards_;
    Fresh<std::unique_ptr<engine::CancellationTokenSource>> countdownCancellation_;
    Fresh<engine::Task<>> countdown_;
};

// Shows a group (opacity 1, interactive, takes touches) or hides it (opacity 0, inert, lets touches
// through).
void SetGroupVisible(engine::CanvasGroup* group, bool visible);

}  // namespace game
