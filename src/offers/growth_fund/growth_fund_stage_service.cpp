// Index: state and configuration helpers; stage lookup; rewards; milestones; purchase; claims and the
// grant; progress figures; advancing; development tool.
#include "offers/growth_fund/growth_fund_stage_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "config/config_holder.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "offers/growth_fund/growth_fund_condition_factory.h"
#include "offers/growth_fund/growth_fund_gem_fly_animator.h"
#include "progression/progression_bar_service.h"
#include "shop/purchase_manager.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game {
namespace {

// ---- State and configuration helpers ----

struct GrowthFundServiceMemory {
    // Filled by GetCondition on first use, one object per kind; the map owns them.
    std::map<GrowthFundStageCondition, std::unique_ptr<GrowthFundConditionBase>> conditions;
    // The stage of the latest Purchase call. It stays until a purchase of its category succeeds,
    // another Purchase replaces it or a static reset clears it.
    std::optional<GrowthFundStageModel> pendingPurchase;
    // Ids of stages whose milestones the development tool counts as reached. Held in memory, not
    // in the player's save.
    std::set<int> devCompletedStages;
};

// Built on the first call, so it is ready for use whatever the order in which the files' static
// objects are set up.
GrowthFundServiceMemory& FundMemory() {
    static GrowthFundServiceMemory memory;
    return memory;
}

using GrowthFundPurchaseHandler = engine::Delegate<IAPProduct>;

// Names the same static function each time, so that -= finds what += added.
GrowthFundPurchaseHandler FundPurchaseHandler() {
    return GrowthFundPurchaseHandler::Static<&GrowthFundStageService::OnPurchaseSuccess>();
}

const engine::StaticResetRegistration kGrowthFundServiceReset{"GrowthFundStageService", [] {
                                                                  // After a reset nothing listens for purchases until
                                                                  // Init or Purchase subscribes again.
                                                                  GrowthFundStageService::Dispose();
                                                                  FundMemory() = {};
                                                              }};

// The configured stages; null without a configuration holder or collection.
const std::vector<GrowthFundStageModel>* FundStages() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->GrowthFundStageCollection) return nullptr;
    // Points into the holder's own collection: meant for use within a call, not for keeping.
    return &holder->GrowthFundStageCollection->dataGroups;
}

const GrowthFundStageModel* FindFundStage(int id) {
    const std::vector<GrowthFundStageModel>* stages = FundStages();
    if (stages == nullptr) return nullptr;
    // Searches by id, since an id need not equal the position in the list; with a duplicate id the
    // first stage wins.
    const auto found = std::find_if(stages->begin(), stages->end(),
                                    [id](const GrowthFundStageModel& stage) { return stage.idGrowth == id; });
    return found != stages->end() ? &*found : nullptr;
}

// Copies the items themselves. A list holds shared pointers, so copying the list alone would let a
// change to a granted item reach the configuration. Null entries stay null and keep their places.
RewardList CopyFundRewards(const RewardList& rewards) {
    RewardList copy;
    copy.reserve(rewards.size());
    for (const RewardItemPtr& item : rewards)
        copy.push_back(item ? std::make_shared<RewardItem>(*item) : nullptr);
    return copy;
}

void AppendFundRewards(RewardList& target, const RewardList& rewards) {
    const RewardList copy = CopyFundRewards(rewards);
    target.insert(target.end(), copy.begin(), copy.end());
}

std::string FundClaimTrack(const char* track, const std::vector<int32_t>& ids) {
    // Track "free" with ids 3 and 4 gives "free 3,4"; without ids it gives just "free".
    return ids.empty() ? std::string(track) : fmt::format("{} {}", track, fmt::join(ids, ","));
}

void LogFundClaim(int stageId, const std::vector<int32_t>& freeIds, const std::vector<int32_t>& paidIds) {
    engine::Log::Info("growth fund: stage {} claimed {} {}", stageId, FundClaimTrack("free", freeIds),
                      FundClaimTrack("paid", paidIds));
}

// Marks the rows on both tracks of the stage current when the grant is recorded.
RecordGrant MarkFundRows(std::vector<int32_t> freeIds, std::vector<int32_t> paidIds) {
    // The closure owns its id lists, so it does not depend on the caller's vectors still being
    // there when it runs.
    return [freeIds = std::move(freeIds), paidIds = std::move(paidIds)] {
        if (!DataManager::PlayerData) return;
        PlayerData& record = *DataManager::PlayerData;
        for (const int32_t id : freeIds)
            GrowthFundStageService::MarkClaimed(record.GrowthFundClaimedFreeIds, id);
        for (const int32_t id : paidIds)
            GrowthFundStageService::MarkClaimed(record.GrowthFundClaimedPurchaseIds, id);
    };
}

bool ClaimFundRows(const std::vector<int32_t>& freeIds, const std::vector<int32_t>& paidIds,
                   const RewardList& rewards) {
    // Read before the grant: GrantRewards emits an event, and a listener that advances the fund
    // would make the log name the next stage.
    const int stageId = GrowthFundStageService::CurrentGrowthFundStageId();
    if (!GrowthFundStageService::GrantRewards(rewards, MarkFundRows(freeIds, paidIds))) return false;
    LogFundClaim(stageId, freeIds, paidIds);
    return true;
}

}  // namespace

void GrowthFundStageService::Init() {
    // Unsubscribing first makes a repeated Init harmless: the handler is not added twice.
    Dispose();
    GameEventBus::OnPurchaseSuccess += FundPurchaseHandler();
}

void GrowthFundStageService::Dispose() {
    GameEventBus::OnPurchaseSuccess -= FundPurchaseHandler();
}

// ---- Stage lookup ----

bool GrowthFundStageService::IsUnlocked() {
    return ProgressionBarService::IsLayerUnlocked(UnlockLayerType);
}

int GrowthFundStageService::CurrentGrowthFundStageId() {
    const int saved = DataManager::PlayerData ? DataManager::PlayerData->CurrentGrowthFundStage : 0;
    int lastId = 0;
    // A saved id past the configuration is read as the last stage: saved 7 with a last id of 4
    // gives 4. The save itself is not changed, and without any configured stages the saved id is
    // returned as it is.
    if (TryGetLastGrowthId(lastId) && saved > lastId) return lastId;
    return saved;
}

bool GrowthFundStageService::TryGetLastGrowthId(int& lastId) {
    lastId = 0;
    const std::vector<GrowthFundStageModel>* stages = FundStages();
    if (stages == nullptr || stages->empty()) return false;
    // Takes the greatest id and not the last element, so the order of the configured list does not
    // matter. On false, lastId is 0.
    lastId = std::max_element(stages->begin(), stages->end(), [](const auto& a, const auto& b) {
                 return a.idGrowth < b.idGrowth;
             })->idGrowth;
    return true;
}

GrowthFundStageModel GrowthFundStageService::GetCurrentGrowthFundStage() {
    const GrowthFundStageModel* stage = FindFundStage(CurrentGrowthFundStageId());
    // A copy, or an empty stage when the id is not configured. The empty one has no rows and no
    // category, so nothing in it can be claimed or bought.
    return stage ? *stage : GrowthFundStageModel{};
}

bool GrowthFundStageService::HasReachedLastGrowthFundStage() {
    int lastId = 0;
    return TryGetLastGrowthId(lastId) && CurrentGrowthFundStageId() >= lastId;
}

bool GrowthFundStageService::IsAllClaimed() {
    const GrowthFundStageModel stage = GetCurrentGrowthFundStage();
    // A track without rewards does not count against a row. Paid rewards count even when the paid
    // track was not bought, so they hold back IsAllClaimed, and with it advancing, until they are
    // claimed. A stage without rows counts as all claimed.
    return std::all_of(stage.perGrowth.begin(), stage.perGrowth.end(),
                       [](const PerGrowthFundStageModel& row) {
                           return (!HasRewards(row.rewardsFree) || IsFreeClaimed(row)) &&
                                  (!HasRewards(row.rewardsPurchase) || IsPurchaseClaimed(row));
                       });
}

bool GrowthFundStageService::IsAllStagesFinished() {
    return HasReachedLastGrowthFundStage() && IsAllClaimed();
}

// ---- Rewards of the current stage ----

RewardList GrowthFundStageService::GetAllFreeRewardCurrenGrowthFundStage() {
    RewardList rewards;
    // Looping over a member of the returned stage keeps that whole temporary alive until the loop
    // ends.
    for (const PerGrowthFundStageModel& row : GetCurrentGrowthFundStage().perGrowth)
        AppendFundRewards(rewards, row.rewardsFree);
    return rewards;
}

RewardList GrowthFundStageService::GetAllPurchaseRewardCurrenGrowthFundStage() {
    RewardList rewards;
    for (const PerGrowthFundStageModel& row : GetCurrentGrowthFundStage().perGrowth)
        AppendFundRewards(rewards, row.rewardsPurchase);
    return rewards;
}

int GrowthFundStageService::GetTotalGemCurrentGrowthFundStage() {
    int total = 0;
    // Both tracks count, claimed or not, bought or not: rows with 50 free and 200 paid gems add up
    // to 250.
    for (const PerGrowthFundStageModel& row : GetCurrentGrowthFundStage().perGrowth)
        total += SumGem(row.rewardsFree) + SumGem(row.rewardsPurchase);
    return total;
}

int GrowthFundStageService::SumGem(const RewardList& rewards) {
    int sum = 0;
    for (const RewardItemPtr& item : rewards)
        if (item && item->RewardType == RewardType::Gem) sum += item->Quantity;
    return sum;
}

// ---- Milestones ----

const GrowthFundConditionBase* GrowthFundStageService::GetCondition(GrowthFundStageCondition condition) {
    auto& conditions = FundMemory().conditions;
    if (const auto cached = conditions.find(condition); cached != conditions.end())
        return cached->second.get();
    std::unique_ptr<GrowthFundConditionBase> made = GrowthFundConditionFactory::Get(condition);
    // A failed lookup is not stored, so the factory is asked again next time.
    if (!made) return nullptr;
    // The returned pointer stays good while other kinds are added, since map entries do not move;
    // a static reset ends it.
    return conditions.emplace(condition, std::move(made)).first->second.get();
}

bool GrowthFundStageService::IsConditionCompleted(const PerGrowthFundStageModel& perGrowth) {
    // A row does not carry its stage id, so the tool's mark is looked up for the current stage,
    // whichever row is passed in.
    if (FundMemory().devCompletedStages.contains(CurrentGrowthFundStageId())) return true;
    const GrowthFundConditionBase* condition = GetCondition(perGrowth.condition);
    // A kind that has no condition object counts as not reached, so its rows cannot be claimed.
    return condition != nullptr && condition->IsCompleted(perGrowth);
}

std::string GrowthFundStageService::GetConditionDescription(const PerGrowthFundStageModel& perGrowth) {
    const GrowthFundConditionBase* condition = GetCondition(perGrowth.condition);
    return condition != nullptr ? condition->GetDescription(perGrowth) : std::string{};
}

// ---- Purchase ----

std::optional<std::string> GrowthFundStageService::GetProductId(const GrowthFundStageModel& stage) {
    // The product lookup is a hook that may be unset; the stage then has no product, as with
    // category None.
    if (stage.Category == IAPCategory::None || !GameEventBus::GetIAPProductByCategory) return std::nullopt;
    const std::optional<IAPProduct> product = GameEventBus::GetIAPProductByCategory(stage.Category);
    if (!product) return std::nullopt;
    return product->ProductID;
}

bool GrowthFundStageService::IsPurchased() {
    const std::optional<std::string> productId = GetProductId(GetCurrentGrowthFundStage());
    // Without a product id the paid track counts as not bought and stays closed.
    if (!productId || productId->empty()) return false;
    const std::set<std::string> ids{*productId};
    // The player's own record is asked first; the store's ownership answers for a purchase that
    // the record does not hold.
    if (DataManager::HasPurchaseAny(&ids)) return true;
    const engine::Ref<PurchaseManager> store = PurchaseManager::Instance();
    return store && store->IsProductOwned(*productId);
}

void GrowthFundStageService::Purchase() {
    if (IsPurchased()) return;
    const GrowthFundStageModel stage = GetCurrentGrowthFundStage();
    const std::optional<std::string> productId = GetProductId(stage);
    if (!productId || productId->empty()) return;
    // Stored, and the handler subscribed, before the buy request goes out, so that a success
    // reported during the request already finds both.
    FundMemory().pendingPurchase = stage;
    // Off, then on: subscribed exactly once, whether Init or an earlier purchase subscribed it.
    GameEventBus::OnPurchaseSuccess -= FundPurchaseHandler();
    GameEventBus::OnPurchaseSuccess += FundPurchaseHandler();
    GameEventBus::OnBuyProduct.Invoke(*productId, kSource);
}

std::optional<GrowthFundStageModel> GrowthFundStageService::PendingPurchase() {
    return FundMemory().pendingPurchase;
}

void GrowthFundStageService::OnPurchaseSuccess(IAPProduct product) {
    // None is also the category of stages without a product, so letting it through could match one
    // of those.
    if (product.Category == IAPCategory::None) return;
    std::optional<GrowthFundStageModel>& pending = FundMemory().pendingPurchase;
    std::optional<GrowthFundStageModel> bought;
    // A purchase of another category leaves the pending stage waiting for its own.
    if (pending && pending->Category == product.Category) {
        bought = std::move(pending);
        // Moving out of an optional leaves it engaged, so the reset is what ends the wait. It
        // comes before the event, so a listener sees no pending purchase.
        pending.reset();
    } else if (const std::vector<GrowthFundStageModel>* stages = FundStages()) {
        // Bought before this process (delivered again after a restart) or elsewhere: the screens and
        // badges follow the purchase record all the same.
        const auto found = std::find_if(stages->begin(), stages->end(), [&product](const auto& stage) {
            return stage.Category == product.Category;
        });
        // If several stages share the category, the first in the list is reported.
        if (found != stages->end()) bought = *found;
    }
    // Products that belong to no fund stage end here without an event.
    if (!bought) return;
    EventManager::EmitData(EventName::PurchaseGrowthSuccess, *bought);
}

// ---- Claims and the grant ----

bool GrowthFundStageService::IsFreeClaimed(const PerGrowthFundStageModel& perGrowth) {
    return DataManager::PlayerData &&
           IsClaimed(DataManager::PlayerData->GrowthFundClaimedFreeIds, perGrowth.idPerGrowth);
}

bool GrowthFundStageService::IsPurchaseClaimed(const PerGrowthFundStageModel& perGrowth) {
    return DataManager::PlayerData &&
           IsClaimed(DataManager::PlayerData->GrowthFundClaimedPurchaseIds, perGrowth.idPerGrowth);
}

bool GrowthFundStageService::IsClaimed(const Dictionary<int32_t, List<int32_t>>& claimed,
                                       int32_t idPerGrowth) {
    if (!claimed) return false;
    // Claims are kept per fund stage, so the same row id in two stages is claimed separately in
    // each. The list found may itself be null, which counts as nothing claimed.
    const List<int32_t>* ids = claimed->Find(CurrentGrowthFundStageId());
    return ids != nullptr && *ids && std::find((*ids)->begin(), (*ids)->end(), idPerGrowth) != (*ids)->end();
}

void GrowthFundStageService::MarkClaimed(Dictionary<int32_t, List<int32_t>>& claimed, int32_t idPerGrowth) {
    // Each missing level is made on the way: the dictionary, the stage's entry and its list.
    if (!claimed) claimed.emplace();
    // The mark goes to the stage that is current at the time of the call, so it has to be made
    // before the fund advances.
    const int stageId = CurrentGrowthFundStageId();
    List<int32_t>* ids = claimed->Find(stageId);
    if (ids == nullptr) ids = &claimed->Set(stageId, List<int32_t>{std::vector<int32_t>{}});
    if (!*ids) ids->emplace();
    // Marking row 3 twice leaves a single 3 in the list.
    if (std::find((*ids)->begin(), (*ids)->end(), idPerGrowth) == (*ids)->end())
        (*ids)->push_back(idPerGrowth);
}

bool GrowthFundStageService::CanClaimFree(const PerGrowthFundStageModel& perGrowth) {
    return HasRewards(perGrowth.rewardsFree) && !IsFreeClaimed(perGrowth) && IsConditionCompleted(perGrowth);
}

bool GrowthFundStageService::CanClaimPurchase(const PerGrowthFundStageModel& perGrowth) {
    // The tests stop at the first failure, so the purchase is looked up only for a row that is
    // unclaimed and reached.
    return HasRewards(perGrowth.rewardsPurchase) && !IsPurchaseClaimed(perGrowth) &&
           IsConditionCompleted(perGrowth) && IsPurchased();
}

bool GrowthFundStageService::ClaimFree(const PerGrowthFundStageModel& perGrowth) {
    if (!CanClaimFree(perGrowth)) return false;
    // The rewards go out as copies, so the grant does not work on the caller's row.
    return ClaimFundRows({perGrowth.idPerGrowth}, {}, CopyFundRewards(perGrowth.rewardsFree));
}

bool GrowthFundStageService::ClaimPurchase(const PerGrowthFundStageModel& perGrowth) {
    if (!CanClaimPurchase(perGrowth)) return false;
    return ClaimFundRows({}, {perGrowth.idPerGrowth}, CopyFundRewards(perGrowth.rewardsPurchase));
}

bool GrowthFundStageService::ClaimAll() {
    if (!DataManager::PlayerData) return false;
    // Works on a copy of the stage, so the rows and their ids stay the same throughout the claim.
    const GrowthFundStageModel stage = GetCurrentGrowthFundStage();
    std::vector<int32_t> freeIds;
    std::vector<int32_t> paidIds;
    RewardList rewards;
    for (const PerGrowthFundStageModel& row : stage.perGrowth) {
        // The tracks are tested apart: with row 0 open on both and row 1 on the free one, freeIds
        // becomes 0,1 and paidIds 0. All of it goes into one grant, so the rows are marked
        // together or not at all.
        const bool canFree = CanClaimFree(row);
        const bool canPaid = CanClaimPurchase(row);
        if (canFree) {
            freeIds.push_back(row.idPerGrowth);
            AppendFundRewards(rewards, row.rewardsFree);
        }
        if (canPaid) {
            paidIds.push_back(row.idPerGrowth);
            AppendFundRewards(rewards, row.rewardsPurchase);
        }
    }
    if (rewards.empty()) return false;
    return ClaimFundRows(freeIds, paidIds, rewards);
}

bool GrowthFundStageService::CanClaimAny() {
    const GrowthFundStageModel stage = GetCurrentGrowthFundStage();
    // Stops at the first open row. Whether the fund is unlocked is not tested here; callers that
    // need it ask IsUnlocked.
    return std::any_of(
        stage.perGrowth.begin(), stage.perGrowth.end(),
        [](const PerGrowthFundStageModel& row) { return CanClaimFree(row) || CanClaimPurchase(row); });
}

bool GrowthFundStageService::GrantRewards(const RewardList& rewards, RecordGrant markClaimed) {
    if (!DataManager::PlayerData || rewards.empty()) return false;
    // Tested first: a refused grant must leave the rows open, not claimed with nothing granted. A grant held
    // for a pet change would leave them claimable meanwhile, so it is refused too.
    if (!DataManager::CanClaimRewards(rewards) || DataManager::ShouldWaitForPetRewardTransaction(rewards)) {
        engine::Log::Warning("growth fund: the rewards cannot be granted now; nothing was claimed");
        return false;
    }
    const bool withGems = std::any_of(rewards.begin(), rewards.end(), [](const RewardItemPtr& item) {
        return item && item->RewardType == RewardType::Gem;
    });
    // Opened before the claim, because the animator ignores gem reward flights while the scope is
    // off. Without gems, or without an animator that can play, it is not opened.
    const bool gemFly = withGems && GrowthFundGemFlyAnimator::BeginGemFlyScope();
    // Shared with the recording callback, so that the callback can still write to it should it
    // outlive this call.
    const auto recorded = std::make_shared<bool>(false);
    DataManager::ClaimReward(
        rewards,
        [gemFly](const RewardClaimOutcome& outcome) {
            // Closes the scope only if this grant opened it.
            if (gemFly) GrowthFundGemFlyAnimator::EndGemFlyScope();
            if (!outcome.Granted)
                engine::Log::Warning("growth fund: the grant was refused ({})", outcome.Reason);
        },
        kSource, RewardItemType::Other, kSource, std::nullopt,
        [recorded, markClaimed = std::move(markClaimed)] {
            *recorded = true;
            if (markClaimed) markClaimed();
        });
    // Still false when the recording step has not run by the time ClaimReward returns; then no
    // event is sent and the caller reports no claim.
    if (!*recorded) return false;
    // The marks are set: listeners refresh on the claimed state.
    EventManager::Emit(EventName::ClaimGrowthSuccess);
    return true;
}

// ---- Progress figures ----

GrowthFundStageModel GrowthFundStageService::GetProgressGrowthFundStage() {
    // Unlike GetCurrentGrowthFundStage, a gap in the ids falls back to the last stage: with ids 0,
    // 1 and 3 and a saved 2, the figures are those of stage 3.
    if (const GrowthFundStageModel* current = FindFundStage(CurrentGrowthFundStageId())) return *current;
    int lastId = 0;
    if (!TryGetLastGrowthId(lastId)) return {};
    const GrowthFundStageModel* last = FindFundStage(lastId);
    return last ? *last : GrowthFundStageModel{};
}

int GrowthFundStageService::GetBaseStage(const GrowthFundStageModel& stage) {
    const std::vector<GrowthFundStageModel>* stages = FundStages();
    if (stages == nullptr) return 0;
    int base = 0;
    for (const GrowthFundStageModel& earlier : *stages) {
        // Earlier means a lower id, not a place nearer the front of the list. If stage 0 ends at
        // 10 and stage 1 at 20, the base is 0 for stage 0, 10 for stage 1 and 20 for stage 2.
        if (earlier.idGrowth >= stage.idGrowth) continue;
        for (const PerGrowthFundStageModel& row : earlier.perGrowth)
            base = std::max(base, row.conditionValue);
    }
    return base;
}

int GrowthFundStageService::GetReachedStage() {
    const GrowthFundStageModel stage = GetProgressGrowthFundStage();
    if (stage.perGrowth.empty()) return 0;
    int reached = 0;
    for (const PerGrowthFundStageModel& row : stage.perGrowth)
        if (IsConditionCompleted(row)) reached = std::max(reached, row.conditionValue);
    // Counted from the end of the earlier stages: with base 10 and milestones 12, 15 and 20,
    // completing 12 and 15 gives 15 - 10 = 5. With none completed, 0 - 10 is lifted to 0.
    return std::max(0, reached - GetBaseStage(stage));
}

int GrowthFundStageService::GetTotalStage() {
    const GrowthFundStageModel stage = GetProgressGrowthFundStage();
    if (stage.perGrowth.empty()) return 0;
    int total = 0;
    for (const PerGrowthFundStageModel& row : stage.perGrowth) total = std::max(total, row.conditionValue);
    // Uses the same base as GetReachedStage, so the two figures fit together: milestones up to 20
    // over base 10 give a total of 10, shown against the 5 reached.
    return std::max(0, total - GetBaseStage(stage));
}

// ---- Advancing ----

bool GrowthFundStageService::CanAdvanceGrowthFundStage() {
    int lastId = 0;
    // Compares the saved id itself, not the limited one. At the last stage this is false, even
    // with everything claimed.
    return DataManager::PlayerData && IsAllClaimed() && TryGetLastGrowthId(lastId) &&
           DataManager::PlayerData->CurrentGrowthFundStage < lastId;
}

bool GrowthFundStageService::TryAdvanceGrowthFundStage() {
    if (!CanAdvanceGrowthFundStage()) return false;
    // Moves on by one id. Claims are stored under the stage id, so the rows of the new stage start
    // with their own list.
    const int next = ++DataManager::PlayerData->CurrentGrowthFundStage;
    DataManager::SavePlayerData().Forget();
    engine::Log::Info("growth fund: stage {}", next);
    // Sent after the change, so listeners that ask for the current stage get the new one.
    EventManager::Emit(EventName::GrowthFundStageChanged);
    return true;
}

// ---- Development tool ----

bool GrowthFundStageService::DevCompleteCurrentGrowthFundStage() {
    // A stage that is not configured or has no rows has no milestone to complete.
    if (GetCurrentGrowthFundStage().perGrowth.empty()) return false;
    FundMemory().devCompletedStages.insert(CurrentGrowthFundStageId());
    // Nothing is claimed here; the event makes its listeners, such as the badges, look again at
    // what can be claimed.
    EventManager::Emit(EventName::ClaimGrowthSuccess);
    return true;
}

int GrowthFundStageService::DevCompleteAllGrowthFundStages() {
    const std::vector<GrowthFundStageModel>* stages = FundStages();
    if (stages == nullptr || stages->empty()) return 0;
    // Marks milestones only: nothing is granted and the current stage does not move. Each stage
    // still has to be claimed and advanced in turn, and its paid track still needs the purchase.
    for (const GrowthFundStageModel& stage : *stages) FundMemory().devCompletedStages.insert(stage.idGrowth);
    EventManager::Emit(EventName::ClaimGrowthSuccess);
    // Counts every configured stage, those already marked included.
    return static_cast<int>(stages->size());
}

}  // namespace game
