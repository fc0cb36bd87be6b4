#pragma once

#include <string>
#include <vector>

#include "config/sprite.h"
#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/delegate.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "reward_views/ui_item_template.h"
#include "ui/notify/notify_element.h"

namespace game {

// One row of the carnival's task or pack list: its text, a progress counter, the reward cells with an
// optional cup cell last, the primary button (claim or buy), the secondary one ("Go"), the claimed check and
// a badge. The screen decides everything; the row only shows it and runs the actions it was given. Main
// thread only.
class UICarnivalTaskItem : public engine::Behaviour {
public:
    // The screen uses the first three; a sold-out pack shows as Claimed.
    enum class RowState : int32_t { InProgress = 0, Claimable = 1, Claimed = 2, SoldOut = 3 };

    static constexpr engine::Vector4 kClaimColor{0.3f, 0.85f, 0.35f, 1.0f};
    static constexpr engine::Vector4 kLockedColor{0.55f, 0.55f, 0.55f, 1.0f};
    static constexpr engine::Vector4 kGoColor{0.3f, 0.6f, 1.0f, 1.0f};
    static constexpr float kClaimedAlpha = 0.5f;

    engine::ObjectLink<engine::Text> descriptionText;
    engine::ObjectLink<engine::Text> progressText;
    engine::ObjectLink<engine::Transform> rewardHolder;
    engine::ObjectLink<UIItemTemplate> rewardItemPrefab;
    Sprite cupIcon;
    engine::ObjectLink<engine::Button> claimButton;
    engine::ObjectLink<engine::Text> claimLabel;
    engine::ObjectLink<engine::Image> claimIcon;
    float claimIconInset = 52;
    engine::ObjectLink<engine::Button> goButton;
    engine::ObjectLink<engine::Text> goLabel;
    engine::ObjectLink<engine::GameObject> completedCheckmark;
    engine::ObjectLink<NotifyElement> notify;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("descriptionText", self.descriptionText);
        v.Member("progressText", self.progressText);
        v.Member("rewardHolder", self.rewardHolder);
        v.Member("rewardItemPrefab", self.rewardItemPrefab);
        v.Member("cupIcon", self.cupIcon);
        v.Member("claimButton", self.claimButton);
        v.Member("claimLabel", self.claimLabel);
        v.Member("claimIcon", self.claimIcon);
        v.Member("claimIconInset", self.claimIconInset);
        v.Member("goButton", self.goButton);
        v.Member("goLabel", self.goLabel);
        v.Member("completedCheckmark", self.completedCheckmark);
        v.Member("notify", self.notify);
    }

    struct Content {
        std::string description;
        int progress = 0;
        // 0 or less: no counter.
        int target = 0;
        RewardList rewards;
        RowState state = RowState::InProgress;
        std::string primaryLabel;
        engine::Action onPrimary;
        std::string secondaryLabel;
        engine::Action onSecondary;
        // A grey primary button that takes no press.
        bool claimLocked = false;
        bool showNotify = false;
        // 0 or less: no cup cell.
        int cupPoints = 0;
        // Shown inside the primary button before its label; empty: none.
        Sprite primaryIcon;
    };

    void Setup(Content content);

    // The cup cell once made; null before the first row with cups.
    const UIItemTemplate* cupCell() const { return cupCell_.Get(); }
    const std::vector<engine::Ref<UIItemTemplate>>& rewardCells() const { return rewardCells_; }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void OnPrimaryPressed();
    void OnSecondaryPressed();
    void SetUpCupCell(int cupPoints);

    std::vector<engine::Ref<UIItemTemplate>> rewardCells_;
    engine::Ref<UIItemTemplate> cupCell_;
    engine::Action onPrimary_;
    engine::Action onSecondary_;
};

}  // namespace game
