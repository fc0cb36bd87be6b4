#pragma once

#include <cstdint>
#include <vector>

#include "data/reward_transaction.h"
#include "engine/object.h"
#include "engine/ui/rect_transform.h"
#include "offers/chest_open_result.h"
#include "screens/common/tutorial_layer_base.h"

namespace game {

class UIHeroEquipmentLayer;
class UIShopLayer;

// The one-time equipment tutorial: a free silver chest, then the hand leads through the shop tab, the
// free chest, the equipment tab, the item won and its equip button. It ends for good when that item is
// worn, when the chest gave no equipment, or at a tap anywhere else. The screens tell it what the player
// did through the class-wide notifications; each does nothing without a live tutorial.
//
// The free chest's use is kept twice: as the ClickFreeChest entry of the tutorial's save record, written
// by the opening's own save together with the items it granted, and as the preference, set to 2 once that
// save is written. A record holding the entry counts as used whatever the preference says, so a kill
// between the two neither loses the item nor offers the chest again; a tutorial started again after
// that resumes at the equipment tab with the newest owned item.
class UIHeroEquipmentTutLayer : public TutorialLayerBase {
public:
    enum class TutorialStep {
        None = 0,
        OpenShopLayer = 1,
        ClickFreeChest = 2,
        OpenEquipmentLayer = 3,
        SelectNewEquipment = 4,
        EquipItem = 5,
    };

    static constexpr const char* kTutorialId = "hero_equipment_tutorial";
    static constexpr const char* kPendingTutorialId = "hero_equipment_tutorial_pending";
    static constexpr const char* FreeChestPrefKey = "hero_equipment_tutorial_free_chest_state";
    // Frames between a scroll request and the inventory's scroll.
    static constexpr int kScrollDelayFrames = 2;

    UIHeroEquipmentTutLayer() : TutorialLayerBase(LayerType::HeroEquipmentTutLayer) {}

    // Seconds of the shop's scroll to its chests.
    float shopScrollDuration = 0.5f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        TutorialLayerBase::Describe(v, self);
        v.Member("shopScrollDuration", self.shopScrollDuration);
    }

    static bool IsTutorialActive();
    static TutorialStep CurrentStep();
    // While the tutorial waits at ClickFreeChest with the chest not opened, or while the free chest is
    // granted and unused.
    static bool IsFreeChestAvailable();
    static bool IsCompleted();
    static bool IsPending();
    // 0 nothing, 1 granted and unused, 2 used (the save record's entry counts as 2).
    static int FreeChestState();

    // A run unlocked the equipment screen: a start is owed unless the tutorial is done.
    static void RequestForNewHeroEquipmentLayerUnlock();
    // Opens the owed tutorial unless another tutorial runs or starts now; true when it asked for it.
    static bool TryShowPending(bool otherTutorialStartingNow);

    static void NotifyShopNavPressed();
    static void NotifyShopLayerOpened(UIShopLayer* shopLayer);
    static void NotifyFreeChestPressed();
    static void NotifyChestOpened(const std::vector<ChestOpenResult>& results);
    static void NotifyPopupShown();
    static void NotifyPopupClosed();
    static void NotifyEquipmentNavPressed();
    static void NotifyHeroEquipmentLayerOpened(UIHeroEquipmentLayer* layer);
    static void NotifyEquipmentItemPressed(int64_t ownerId);
    static void NotifyEquipmentInfoOpened(engine::RectTransform* equipTarget, int64_t ownerId);
    static void NotifyEquipButtonPressed();
    static void NotifyItemEquipped();

    // The free opening's hooks: the entry goes into the record before the opening's save, the preference
    // follows once that save is written.
    static void RecordFreeChestUsed();
    static void OnFreeChestSaved(SaveWriteOutcome outcome);

    TutorialStep currentStep() const { return static_cast<TutorialStep>(step()); }
    bool chestOpened() const { return chestOpened_; }
    int64_t tutorialOwnerId() const { return tutorialOwnerId_; }

    void InitData() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    engine::RectTransform* StepTarget() const override;
    void SaveCompletion() override;
    void OnStarting() override;
    void OnAdvanced(int step) override;
    void OnCompleted() override;

private:
    static UIHeroEquipmentTutLayer* Live();
    void Advance(TutorialStep from, TutorialStep to) { TutorialLayerBase::Advance(Code(from), Code(to)); }
    void ExpectTap(TutorialStep step) { RegisterExpectedTap(Code(step)); }
    static int Code(TutorialStep step) { return static_cast<int>(step); }
    void RequestScrollToItem();
    void ScrollShopToChests(UIShopLayer& shop) const;

    bool chestOpened_ = false;
    int64_t tutorialOwnerId_ = 0;
    engine::Ref<UIHeroEquipmentLayer> equipmentLayer_;
    engine::Ref<engine::RectTransform> equipTarget_;
    int scrollVersion_ = 0;
    int scrollRequestVersion_ = -1;
    int64_t scrollDueFrame_ = -1;
};

}  // namespace game
