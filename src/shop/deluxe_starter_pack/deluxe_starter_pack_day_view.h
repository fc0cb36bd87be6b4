#pragma once

#include <string>
#include <vector>

#include "config/rewards/reward_item_so.h"
#include "core/multicast_delegate.h"
#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "reward_views/ui_item_template.h"

namespace game {

// One day's tile of the deluxe starter pack's calendar: its caption, its bundle's reward tiles, the marks
// of its state and the highlight of the chosen day. A press raises Clicked with the day. Main thread only.
class DeluxeStarterPackDayView : public engine::Behaviour {
public:
    enum class State { Locked = 0, Claimable = 1, Claimed = 2 };

    engine::ObjectLink<engine::Text> dayText;
    // A localisation key with one placeholder for the day; may be empty.
    std::string dayTerm;
    // Used when dayTerm is empty.
    std::string dayFormat = "Day {0}";
    engine::ObjectLink<UIItemTemplate> rewardTemplate;
    engine::ObjectLink<engine::RectTransform> rewardHolder;
    engine::ObjectLink<engine::GameObject> claimedMark;
    engine::ObjectLink<engine::GameObject> claimableMark;
    engine::ObjectLink<engine::GameObject> lockedMark;
    engine::ObjectLink<engine::GameObject> unclaimedMark;
    // Shown only while claimable; a notification element among them follows the same state.
    std::vector<engine::ObjectLink<engine::GameObject>> claimableObjects;
    // The button on the tile's own object when not set.
    engine::ObjectLink<engine::Button> button;
    engine::ObjectLink<engine::GameObject> selectedObject;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("dayText", self.dayText);
        v.Member("dayTerm", self.dayTerm);
        v.Member("dayFormat", self.dayFormat);
        v.Member("rewardTemplate", self.rewardTemplate);
        v.Member("rewardHolder", self.rewardHolder);
        v.Member("claimedMark", self.claimedMark);
        v.Member("claimableMark", self.claimableMark);
        v.Member("lockedMark", self.lockedMark);
        v.Member("unclaimedMark", self.unclaimedMark);
        v.Member("claimableObjects", self.claimableObjects);
        v.Member("button", self.button);
        v.Member("selectedObject", self.selectedObject);
    }

    // Raised with Day() when the tile is pressed.
    MulticastDelegate<int> Clicked;

    int Day() const { return day_; }
    State CurrentState() const { return state_; }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

    void OnClick();
    void SetSelected(bool selected);
    void Setup(int day, const RewardList& rewards, const RewardItemSO* rewardItemSO, State state);

    const std::vector<engine::Ref<UIItemTemplate>>& rewardViews() const { return rewardPool_; }

private:
    std::string DayCaption(int day) const;

    std::vector<engine::Ref<UIItemTemplate>> rewardPool_;
    int day_ = 0;
    State state_ = State::Locked;
};

}  // namespace game
