#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/sprite.h"
#include "core/reward_item.h"
#include "data/records/key_type.h"
#include "data/records/resource_data.h"
#include "engine/delegate.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "progression/end_game/end_game_reward_plan.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

class RewardIconDatabaseSO;
class RewardItemSO;
class UIItemTemplate;

// What a claim of an end-of-run plan did beyond its currencies and keys, which are always granted.
struct EndGameClaimResult {
    // The converted rewards' notifications, to run after the screen's return delay; empty when none.
    engine::Action ConvertedRewardEvents;
    // The converted rewards the grant refused (logged); empty when they were granted.
    RewardList RefusedConversion;
    std::string Refusal;

    bool ConversionRefused() const { return !RefusedConversion.empty(); }
};

// Lists an end-of-run plan as rows of reward items inside a screen's container, keeps per container
// which row stands for which currency or reward (the fly-to-counter and conversion animations start
// there) and claims the plan. Main thread only.
class EndGameCollectedItemsUtility {
public:
    EndGameCollectedItemsUtility() = delete;

    // One display row.
    struct EndGameCollectedReward {
        Sprite Icon;
        Sprite Background;
        // Shown rounded, ties to even.
        float Value = 0;
        std::optional<ResourceTypes> ResourceType;
        std::optional<game::RewardType> RewardType;
        bool IsFirstBonus = false;
        bool IsFortuneBonus = false;
        // Only for a currency converted away: the value the row ends at (`Value` is where it starts).
        std::optional<float> ConvertedValue;
    };
    using RewardRows = std::vector<EndGameCollectedReward>;

    // One counting row of a conversion.
    struct ConvertRow {
        engine::Ref<UIItemTemplate> Item;
        int From = 0;
        int To = 0;
        // A converted currency counting down; otherwise a conversion result counting up.
        bool IsSource = false;
        bool HideAtEnd = false;
        engine::Vector3 OriginalScale{1, 1, 1};
        std::optional<ResourceTypes> ResourceType;
        int HudFrom = 0;
        int HudTo = 0;
    };

    // The conversion of one container, registered by Populate until it is filled again or cancelled.
    struct ConvertAnimation {
        // Tells this record from a later one of the same container.
        int Generation = 0;
        std::vector<ConvertRow> Rows;
        std::vector<engine::Tween> CountHandles;
        std::vector<engine::Tween> HideHandles;
        std::vector<engine::Tween> FlightHandles;
        // Every icon sent flying by this conversion; those that landed are destroyed.
        std::vector<engine::Ref<engine::GameObject>> FlyingIcons;
        bool CountStarted = false;
        // The item of the first conversion result, which punches when an icon lands.
        engine::Ref<engine::Transform> PunchTarget;
        engine::Vector3 PunchBaseScale{1, 1, 1};
        engine::Tween PunchHandle;
        // Finished or cancelled; every loop of the animation stops on it.
        bool Finished = false;
    };

    // Options of Populate.
    struct PopulateOptions {
        // Every row shows the first-bonus mark.
        bool IsFirstBonus = false;
        // Fortune shares of currencies and keys get rows of their own.
        bool ShowFortuneBreakdown = false;
        // Converted currencies and conversion results count from their start values.
        bool AnimateConversion = false;
    };

    static RewardRows GetDisplayRewards(const RewardIconDatabaseSO* icons, const EndGameRewardPlan* plan,
                                        const RewardItemSO* table, bool showFortuneBreakdown);
    // Merges rewards into rows: currencies into the row of their currency (unless first bonus), other
    // rewards of one type and item id into one row.
    static void AppendExtraRewards(RewardRows* rows, const RewardList* rewards,
                                   const RewardIconDatabaseSO* icons, bool isFirstBonus,
                                   const RewardItemSO* table);
    // Child index of the container (made from the template when missing), showing the row; none without
    // a child or a template.
    static UIItemTemplate* SetItem(engine::Transform* container, const UIItemTemplate* itemTemplate,
                                   int index, const Sprite& icon, float value, bool isFirstBonus,
                                   bool isFortuneBonus, const Sprite& background);
    // Fills the container: first-bonus rows, the plan's rows with the extra rewards merged, then the
    // conversion results. Currencies it shows are added to displayedResources when given.
    static void Populate(engine::Transform* container, const UIItemTemplate* itemTemplate,
                         const RewardIconDatabaseSO* icons, const EndGameRewardPlan* plan,
                         const RewardList* extraRewards, const RewardList* firstBonusRewards,
                         const RewardItemSO* table, std::set<ResourceTypes>* displayedResources,
                         PopulateOptions options);
    // Grants the plan: keys of types whose chests were not opened, each currency's claim amount (reported
    // by its placement), and the converted rewards in one grant with source "endgame_convert". Finishes the
    // container's conversion first and starts a save.
    static EndGameClaimResult Claim(const EndGameRewardPlan* plan, const std::string& source,
                                    const std::string& placement, std::optional<int> stageId,
                                    std::optional<int> stageNumber, engine::Transform* rewardSource,
                                    const std::vector<KeyType>* openedKeyTypes);

    static bool TryGetRewardType(ResourceTypes resourceType, game::RewardType& rewardType);
    // Only for rewards a currency module pays.
    static bool TryGetResourceType(game::RewardType rewardType, ResourceTypes& resourceType);
    static Sprite GetResourceBackground(ResourceTypes resourceType, const RewardItemSO* table);
    static Sprite GetExtraRewardIcon(const RewardItem* reward, const RewardIconDatabaseSO* icons,
                                     const RewardItemSO* table);
    static bool ContainsKeyType(const std::vector<KeyType>* keyTypes, KeyType keyType);

    // The container's registrations.
    static std::vector<engine::Ref<UIItemTemplate>> GetResourceSources(const engine::Transform* container,
                                                                       ResourceTypes resourceType);
    static ConvertAnimation* FindConvertAnimation(const engine::Transform* container);

    // Counts the container's conversion rows from their start to their end values over duration seconds of
    // unscaled time while copies of the converted icons fly to the first result, with the currency bars
    // overridden along; then the emptied rows shrink away and it finishes. Completes at once without a
    // conversion. A claim meanwhile finishes it early, and every step stops there. clearsStageGold: the
    // gold bar counts down to 0.
    static engine::Task<> PlayConvertAnimationAsync(engine::Transform* container, float duration,
                                                    bool clearsStageGold);
    // Stops the conversion: rows jump to their end values, emptied rows hide, the bars show their end
    // values; removeFlyingIcons also destroys the icons in the air.
    static void FinishConvertAnimation(engine::Transform* container, bool removeFlyingIcons);
    // Stops the conversion where it stands and forgets it; quantities and bar overrides stay.
    static void CancelConvertAnimation(const engine::Transform* container);
    // Cancels every conversion and gives the currency bars back their real balances.
    static void ReleaseCurrencyDisplays();

    // Rows fly to their counters on the reward flight channel (gold through the in-game money animator
    // when it takes them): the shown rows of a currency, the other shown rewards.
    static void PlayDisplayedRewardFlyAnimation(const engine::Transform* container, ResourceTypes currency);
    static void PlayRunModeRewardFlyAnimations(const engine::Transform* container);

private:
    static engine::Task<> SpawnIconsWhileCountingAsync(engine::Transform* container, int generation,
                                                       float duration);
    static void SpawnFlyingIcon(ConvertAnimation& animation, engine::Transform* container,
                                engine::Image& source, const engine::Ref<engine::Image>& target,
                                float flyDuration);
    static void PunchTarget(engine::Transform* container, int generation);
    static void ResetPunchTarget(ConvertAnimation& animation);
    static engine::Task<> ShrinkEmptiedSourcesAsync(engine::Transform* container, int generation);
    static void ShowCountProgress(ConvertRow& row, float progress);
    static void ShowCurrencyDisplay(ResourceTypes resourceType, int amount);
    static bool AnyActive(const std::vector<engine::Tween>& handles);
    static void DestroyFlyingIcons(ConvertAnimation& animation);
    static void PlayRewardFlyAnimation(ResourceTypes currency, UIItemTemplate* item);
    static void PlayRewardFlyAnimation(game::RewardType rewardType, UIItemTemplate* item);
};

}  // namespace game
