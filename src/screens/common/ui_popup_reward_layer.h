#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/sprite.h"
#include "core/pool/mono_pool.h"
#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "equipment/equipment_item_view.h"
#include "pets/pet_reward_item_view.h"
#include "pets/pet_roll_result.h"
#include "screens/common/ui_reward_item.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {

// The reward popup: what a feature has just granted, as item views, equipment cards and pet cards. It
// grants nothing. Its close flies every reward to the counter that takes it (or to its default target),
// waits for the flights, closes its group, releases the input blocker and a frame later runs the data's
// CloseAction, then its PetClaimAction with the first pet card's place. A failure on the way is logged and
// still ends in the close, the release and each action once. Item views are pooled and cards reused
// across shows. Every reference is optional. Main thread only.
class UIPopupRewardLayer : public PopupRewardLayerBase {
public:
    // The input blocker's key held while the popup closes.
    static constexpr int kCloseBlockerKey = 8;

    engine::ObjectLink<UIRewardItem> itemPrefab;
    engine::ObjectLink<engine::RectTransform> itemParent;
    engine::ObjectLink<EquipmentItemView> equipmentPrefab;
    engine::ObjectLink<PetRewardItemView> petRewardPrefab;
    std::vector<engine::ObjectLink<engine::Button>> closeButtons;
    // Found by name ("DefaultRewardTarget", "ItemFlyDefault") below the popup when not set.
    engine::ObjectLink<engine::RectTransform> defaultRewardTarget;
    engine::ObjectLink<UIRewardItem> itemFlyDefault;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("itemPrefab", self.itemPrefab);
        v.Member("itemParent", self.itemParent);
        v.Member("equipmentPrefab", self.equipmentPrefab);
        v.Member("petRewardPrefab", self.petRewardPrefab);
        v.Member("closeButtons", self.closeButtons);
        v.Member("defaultRewardTarget", self.defaultRewardTarget);
        v.Member("itemFlyDefault", self.itemFlyDefault);
    }

    using PopupRewardLayerBase::DispatchRewardFlight;
    using PopupRewardLayerBase::InitData;

    // Replaces what the popup shows (see the fill rules in the implementation).
    void InitData(PopupRewardLayerData data) override;
    // Starts the close sequence; ignored while one runs.
    void CloseLayer();

    // A copy of every present reward, in order; nothing is combined.
    static std::vector<RewardItem> MergeRewards(const RewardList& rewards);
    // Hands the view's flight to the counter of its reward type; the default flight when none takes it.
    // Returns how long the flight needs.
    float DispatchRewardFlight(UIRewardItem& view);
    // A copy of itemFlyDefault flies from source to defaultRewardTarget, showing the reward when given,
    // else the view's content, else the icon and amount. Nothing without source, target or look.
    void PlayDefaultRewardFlight(engine::RectTransform* source, const UIRewardItem* view,
                                 const RewardItem* reward, const Sprite& icon, float amount);
    // One pet card for the roll at index (which then moves on); nothing without the pet or a card template.
    void ShowPetReward(const PetRollResult& roll, bool useShardBackground, int& index);
    // Hides the templates, finds the default target and look by name, and collects the equipment cards
    // already below itemParent (once).
    void InitializeItemViews();

    // The data shown; none once a close has finished.
    const std::optional<PopupRewardLayerData>& data() const { return state_.data; }
    bool isClosing() const { return state_.isClosing; }
    const std::vector<engine::Ref<UIRewardItem>>& shownItems() const { return state_.shownItems; }
    const std::vector<engine::Ref<EquipmentItemView>>& equipmentViews() const {
        return state_.equipmentViews;
    }
    const std::vector<engine::Ref<PetRewardItemView>>& petViews() const { return state_.petViews; }
    const std::vector<engine::Ref<UIRewardItem>>& flyingCopies() const { return state_.flyingCopies; }

    void Awake() override { InitializeItemViews(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    struct EquipmentFlight {
        engine::Ref<engine::RectTransform> source;
        RewardItem reward;
    };
    struct PetFlight {
        engine::Ref<engine::RectTransform> source;
        Sprite icon;
        int count = 0;
    };
    // Run-time state; a copied popup starts without it.
    struct ShowState {
        ShowState() = default;
        ShowState(const ShowState&) {}
        ShowState& operator=(const ShowState&) = delete;

        std::unique_ptr<MonoPool<UIRewardItem>> itemPool;
        std::vector<engine::Ref<EquipmentItemView>> equipmentViews;
        std::vector<engine::Ref<PetRewardItemView>> petViews;
        bool viewsInitialized = false;
        bool isClosing = false;
        // Counts the shows, so a close that outlives its show leaves the next one's data alone.
        int showVersion = 0;
        std::vector<engine::Ref<UIRewardItem>> flyingCopies;
        std::vector<engine::Ref<UIRewardItem>> shownItems;
        std::vector<EquipmentFlight> equipmentFlights;
        std::vector<PetFlight> petFlights;
        std::optional<PopupRewardLayerData> data;
    };

    void ShowItemViews(const std::vector<RewardItem>& rows);
    void ShowEquipmentCards(const std::vector<RewardItem>& equipment);
    void ShowPetCards(const std::vector<PetRollResult>& shardRolls);
    engine::Vector3 ClosingAnchor() const;
    // Steps 4 to 6 of the close: every flight starts; answers the seconds to wait.
    float StartClosingFlights(const PopupRewardLayerData& closing);
    engine::Task<void> RunCloseSequence(PopupRewardLayerData closing, engine::Vector3 anchor,
                                        int showVersion);
    void WireCloseButtons(bool wire);

    ShowState state_;
};

}  // namespace game
