#pragma once

#include <cstdint>
#include <vector>

#include "config/sprite.h"
#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/ui/image.h"
#include "reward_views/ui_item_template.h"

namespace game {

// A reward icon of a challenge card: the reward cell with a background of its own chosen by the reward's
// type and item. Main thread only.
class UIItemChallengeDetail : public UIItemTemplate {
public:
    // The background of rewards of a type; item id 0 stands for any item of that type.
    struct RewardBackground {
        game::RewardType RewardType = game::RewardType::None;
        int32_t ItemId = 0;
        Sprite Background;

        template <typename V, typename Self>
        static void Describe(V& v, Self& self) {
            v.Member("RewardType", self.RewardType);
            v.Member("ItemId", self.ItemId);
            v.Member("Background", self.Background);
        }
    };

    engine::ObjectLink<engine::Image> background;
    Sprite defaultBackground;
    std::vector<RewardBackground> backgrounds;

    // The cell's own fields; the reward parts are found by name as for every reward cell.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("background", self.background);
        v.Member("defaultBackground", self.defaultBackground);
        v.Member("backgrounds", self.backgrounds);
    }

    // The cell's own set-up, then the chosen background (the image off without one).
    void SetupData(const RewardItem* reward, const RewardItemSO* table, bool isFirstBonus) override;
    using UIItemTemplate::SetupData;
    // The first entry of the reward's type and item; else the first of its type with item 0; else the
    // default. The default without a reward.
    Sprite GetBackground(const RewardItem* reward) const;

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
