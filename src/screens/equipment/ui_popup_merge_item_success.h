#pragma once

#include <memory>

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/layers/merge_item_success_popup_base.h"
#include "ui/widgets/buttons/close_last_group_layer_button.h"

namespace game {

// The item a merge produced: its card, its rarity's name, its main stat at the rarity before and now,
// and the sub-stat the new rarity unlocks. Opened for a quick merge, each press of its close button makes
// and shows the session's next merge (the popup closes once none is left), and its skip button merges all
// that is left at once and closes. Unset fields skip their step. Main thread only.
class UIPopupMergeItemSuccess final : public MergeItemSuccessPopupBase, public ICloseButtonInterceptor {
public:
    engine::ObjectLink<engine::Image> equipmentHeaderTagHeader;
    engine::ObjectLink<engine::Text> equipmentHeaderTagName;
    engine::ObjectLink<engine::Image> equipmentFrame;
    engine::ObjectLink<engine::Image> equipmentIcon;
    engine::ObjectLink<engine::Text> equipmentName;
    engine::ObjectLink<engine::Image> equipmentTypeBackground;
    engine::ObjectLink<engine::Image> equipmentTypeIcon;
    engine::ObjectLink<engine::Text> baseStatsName;
    engine::ObjectLink<engine::Text> oldValue;
    engine::ObjectLink<engine::Text> mainStatNewValue;
    engine::ObjectLink<engine::Text> unlockedBonusNewValue;
    engine::ObjectLink<engine::Button> skipButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("equipmentHeaderTagHeader", self.equipmentHeaderTagHeader);
        v.Member("equipmentHeaderTagName", self.equipmentHeaderTagName);
        v.Member("equipmentFrame", self.equipmentFrame);
        v.Member("equipmentIcon", self.equipmentIcon);
        v.Member("equipmentName", self.equipmentName);
        v.Member("equipmentTypeBackground", self.equipmentTypeBackground);
        v.Member("equipmentTypeIcon", self.equipmentTypeIcon);
        v.Member("baseStatsName", self.baseStatsName);
        v.Member("oldValue", self.oldValue);
        v.Member("mainStatNewValue", self.mainStatNewValue);
        v.Member("unlockedBonusNewValue", self.unlockedBonusNewValue);
        v.Member("skipButton", self.skipButton);
    }

    using MergeItemSuccessPopupBase::InitData;
    void InitData(std::shared_ptr<const EquipmentItemSaveData> item,
                  std::shared_ptr<QuickMergeSession> quickMergeSession) override;
    void ShowLayerAsync() override;

    // The skip button by the session, then the card from the item.
    void Refresh();
    // With a session's further merge: shows it, replays the show effects and answers true.
    bool TryHandleCloseButton() override;
    // Merges what the session has left, drops it and closes; a refusal is logged and shown after the close.
    void OnSkipClicked();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
