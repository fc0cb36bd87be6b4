// Index: configuration and balances; validity; the roll; opening with payment; reward chests; the ad quota;
// analytics.
#include "shop/chest_shop_service.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/time/date_time_helper.h"
#include "core/time/energy_system_rules.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "equipment/equipment_service.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

bool IsValidChestRarity(RarityType rarity) {
    // The enum can hold a number without a named rarity, so the check is on the raw value.
    const auto value = static_cast<int32_t>(rarity);
    return value >= 0 && value <= 5;
}

bool HasPositiveFiniteWeight(const ChestDropRate& drop) {
    // A NaN or infinite weight would spoil the sum that ChooseWeighted draws from.
    return std::isfinite(drop.Weight) && drop.Weight > 0;
}

std::string_view ChestPaymentName(ChestPaymentMethod method) {
    switch (method) {
        case ChestPaymentMethod::Gems:
            return "gem";
        case ChestPaymentMethod::Key:
            return "key";
        case ChestPaymentMethod::RewardedAd:
            return "ads";
        case ChestPaymentMethod::Free:
            return "free";
    }
    return "unknown";
}

std::string LowerKeyTypeName(KeyType keyType) {
    // Every key type other than Gold is reported as silver, so a new key type needs its own case
    // here.
    return keyType == KeyType::Gold ? "gold" : "silver";
}

std::string ChestPlacement(KeyType keyType) {
    return "chest_" + LowerKeyTypeName(keyType);
}

// The equipment configurations a roll picks from: present, an id of 1 or more, known to the database.
std::vector<int32_t> GrantableEquipmentIds(EquipmentDatabaseSO& database) {
    database.Initialize();
    std::vector<int32_t> ids;
    // Ids are collected per entry, so an id listed twice is twice as likely to be rolled.
    for (const auto& equipment : database.equipmentConfigs)
        if (equipment && equipment->Id >= 1 && database.GetEquipment(equipment->Id) != nullptr)
            ids.push_back(equipment->Id);
    return ids;
}

// What an opening may change before it fails: put back as a whole when a grant fails part-way.
struct ChestGrantSnapshot {
    // Restore puts back just these three fields. A grant that changes other player data needs that
    // data added here, or a failed opening would leave it changed.
    Nested<GameResources> resources;
    List<Nested<EquipmentItemSaveData>> ownedItems;
    // Kept with the item list so that the next id goes back together with the items that used it
    // up.
    int64_t nextOwnerId = 1;

    static ChestGrantSnapshot Take(const PlayerData& player) {
        return {player.GameResources, player.EquipmentOwnedList, player.NextEquipmentOwnerId};
    }
    void Restore(PlayerData& player) const {
        player.GameResources = resources;
        player.EquipmentOwnedList = ownedItems;
        player.NextEquipmentOwnerId = nextOwnerId;
    }
};

}  // namespace

// --- configuration and balances ---

const ChestTypeConfig* ChestShopService::GetConfig(KeyType keyType) {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->ChestConfigSO ? holder->ChestConfigSO->Get(keyType) : nullptr;
}

int ChestShopService::GetKeyCount(const PlayerData* player, KeyType keyType) {
    if (player == nullptr || !player->GameResources) return 0;
    return player->GameResources->GetKey(keyType);
}

// --- validity ---

bool ChestShopService::IsRewardConfigurationValid(KeyType keyType) {
    // Without player data the overload receives null and reports the configuration as invalid.
    return IsRewardConfigurationValid(GetConfig(keyType),
                                      DataManager::PlayerData ? &*DataManager::PlayerData : nullptr);
}

bool ChestShopService::IsRewardConfigurationValid(const ChestTypeConfig* config, const PlayerData* player) {
    // Chests with pity enabled are refused here and again in TryRoll.
    if (config == nullptr || player == nullptr || config->PityEnabled) return false;
    bool anyValid = false;
    const ChestDropRate* firstEquipment = nullptr;
    for (const ChestDropRate& drop : config->Drops) {
        // One non-finite weight rejects the whole configuration, while a drop with a weight of 0
        // or less is merely skipped, whatever its kind or rarity.
        if (!std::isfinite(drop.Weight)) return false;
        if (drop.Weight <= 0) continue;
        if (drop.DropKind == ChestDropKind::Ruby) {
            // The larger bound counts because TryRoll accepts the two in either order: a minimum
            // of 50 with a maximum of 0 still gives rubies.
            if (std::max(config->RubyMin, config->RubyMax) <= 0) return false;
        } else if (drop.DropKind == ChestDropKind::Equipment) {
            if (!IsValidChestRarity(drop.Rarity)) return false;
            if (firstEquipment == nullptr) firstEquipment = &drop;
        } else {
            return false;
        }
        anyValid = true;
    }
    if (!anyValid) return false;
    // A chest that drops just rubies is valid without an equipment database.
    if (firstEquipment == nullptr) return true;
    const std::shared_ptr<EquipmentService> service = TryCreateEquipmentService();
    if (!service) return false;
    const std::vector<int32_t> ids = GrantableEquipmentIds(*service->EquipmentDatabase());
    if (ids.empty()) return false;
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    // A sample grant of one item, using the first grantable id and the first weighted equipment
    // rarity. The item actually rolled gets its own check in TryPreflightReward.
    return service->CanGrant(player, ids.front(), firstEquipment->Rarity, 1, failure);
}

bool ChestShopService::CanUsePayment(const PlayerData* player, KeyType keyType, const ChestTypeConfig* config,
                                     ChestPaymentMethod method, int count) {
    if (player == nullptr || config == nullptr || !player->GameResources) return false;
    switch (method) {
        case ChestPaymentMethod::Gems:
            // A cost of 0 is allowed, a negative one is not. The price is for one chest;
            // TryOpenBatch limits gem openings to a count of 1.
            return config->GemCost >= 0 &&
                   player->GameResources->GetResource(ResourceTypes::Gem) >= config->GemCost;
        case ChestPaymentMethod::Key:
            return count >= 1 && GetKeyCount(player, keyType) >= count;
        case ChestPaymentMethod::RewardedAd:
            // The cast is needed because counting the remaining ads can add a missing quota entry
            // or reset an expired one in the player data.
            return config->AdsLimit >= 1 && GetRemainingAds(const_cast<PlayerData*>(player), config) > 0;
        case ChestPaymentMethod::Free:
            return count == 1;
    }
    return false;
}

// --- the roll ---

const ChestDropRate* ChestShopService::ChooseWeighted(const std::vector<ChestDropRate>& drops,
                                                      bool equipmentOnly, engine::RandomSource& random) {
    const auto eligible = [equipmentOnly](const ChestDropRate& drop) {
        return HasPositiveFiniteWeight(drop) && (!equipmentOnly || drop.DropKind == ChestDropKind::Equipment);
    };
    double sum = 0;
    // Remembers the last eligible drop for the case where rounding leaves the target just above 0
    // after the final subtraction.
    const ChestDropRate* last = nullptr;
    for (const ChestDropRate& drop : drops) {
        if (!eligible(drop)) continue;
        sum += drop.Weight;
        last = &drop;
    }
    // With no eligible drop the sum stays 0, and the method returns before a random number is
    // drawn.
    if (!(sum > 0)) return nullptr;
    // Walks the table by subtracting weights from a random point in the sum. With weights 70, 25
    // and 5 and a random value of 0.8, the target is 80: the first drop leaves 10, the second
    // leaves -15 and is chosen.
    double target = sum * random.Value();
    for (const ChestDropRate& drop : drops) {
        if (!eligible(drop)) continue;
        target -= drop.Weight;
        if (target <= 0) return &drop;
    }
    return last;
}

bool ChestShopService::TryRoll(const ChestTypeConfig* config, ChestOpenResult& result, bool free) {
    if (config == nullptr || config->PityEnabled) return false;
    engine::RandomSource& random = engine::Random::Shared();
    // A free chest draws from the equipment drops alone; if none has a usable weight, the next
    // line falls back to the whole table.
    const ChestDropRate* drop = free ? ChooseWeighted(config->Drops, true, random) : nullptr;
    if (drop == nullptr) drop = ChooseWeighted(config->Drops, false, random);
    if (drop == nullptr) return false;
    if (drop->DropKind == ChestDropKind::Ruby) {
        const int high = std::max(config->RubyMin, config->RubyMax);
        // The lower bound is raised to 1 so a ruby drop can't be empty. Bounds of 50 and 20 give
        // 20 to 50; bounds of 0 and 10 give 1 to 10.
        const int low = std::max(1, std::min(config->RubyMin, config->RubyMax));
        // Must come before the draw: with both bounds at 0 or less, low would be 1 and lie above
        // high.
        if (high <= 0) return false;
        result = ChestOpenResult::ForRuby(random.Range(low, high + 1));
        return true;
    }
    if (drop->DropKind != ChestDropKind::Equipment || !IsValidChestRarity(drop->Rarity)) return false;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->EquipmentDatabase) return false;
    const std::vector<int32_t> ids = GrantableEquipmentIds(*holder->EquipmentDatabase);
    if (ids.empty()) return false;
    // The drop decides the rarity; the id is drawn separately, with equal chances over the list.
    result = ChestOpenResult::ForEquipment(
        ids[static_cast<size_t>(random.Range(0, static_cast<int>(ids.size())))], drop->Rarity);
    return true;
}

std::shared_ptr<EquipmentService> ChestShopService::TryCreateEquipmentService() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    // The database is the one configuration required here; the other three are handed over as they
    // stand.
    if (!holder || !holder->EquipmentDatabase) return nullptr;
    return std::make_shared<EquipmentService>(holder->EquipmentDatabase, holder->EquipmentRarityConfig,
                                              holder->EquipmentProgressionConfig, holder->EquipmentSetConfig);
}

bool ChestShopService::TryPreflightReward(const ChestOpenResult& result,
                                          std::shared_ptr<EquipmentService>& service) {
    // Rubies need no service, so the chest's service stays unset. For equipment the service made
    // here is kept in the RolledChest, and TryCommitReward grants through it.
    if (!result.IsEquipment()) return result.RubyAmount > 0;
    service = TryCreateEquipmentService();
    if (!service || !DataManager::PlayerData) return false;
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    return service->CanGrant(&*DataManager::PlayerData, result.EquipmentId, result.Rarity, 1, failure);
}

bool ChestShopService::TryRollAndPreflight(const ChestTypeConfig& config, int count, bool free,
                                           std::vector<RolledChest>& rolled) {
    rolled.clear();
    for (int i = 0; i < count; ++i) {
        RolledChest chest;
        // All or nothing: one chest that can't be rolled or granted discards the whole batch. No
        // reward has been handed out yet, so nothing needs undoing. Each chest is checked for
        // itself, which is why callers that go on to grant also run CanGrantAllEquipment for the
        // total.
        if (!TryRoll(&config, chest.result, free) || !TryPreflightReward(chest.result, chest.service)) {
            rolled.clear();
            return false;
        }
        rolled.push_back(std::move(chest));
    }
    return true;
}

// The first equipment result's id and rarity for as many items as there are equipment results.
bool ChestShopService::CanGrantAllEquipment(const std::vector<RolledChest>& rolled) {
    const auto isEquipment = [](const RolledChest& chest) { return chest.result.IsEquipment(); };
    const auto equipmentCount = std::ranges::count_if(rolled, isEquipment);
    // Returning here also guarantees that the search below finds an element to dereference.
    if (equipmentCount == 0) return true;
    const ChestOpenResult& first = std::ranges::find_if(rolled, isEquipment)->result;
    const std::shared_ptr<EquipmentService> service = TryCreateEquipmentService();
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    // Asks for the whole number at once: with two equipment results among three chests, the count
    // passed is 2.
    return service && service->CanGrant(&*DataManager::PlayerData, first.EquipmentId, first.Rarity,
                                        equipmentCount, failure);
}

// --- opening with payment ---

bool ChestShopService::TryOpen(KeyType keyType, ChestPaymentMethod method, ChestOpenResult& result) {
    std::vector<ChestOpenResult> results;
    // The empty check keeps front() from being called on an empty list.
    if (!TryOpenBatch(keyType, method, 1, results) || results.empty()) return false;
    result = results.front();
    return true;
}

bool ChestShopService::TryOpenBatch(KeyType keyType, ChestPaymentMethod method, int count,
                                    std::vector<ChestOpenResult>& results, const ChestOpenHooks& hooks) {
    results.clear();
    // Only keys can pay for several chests at once; CanUsePayment and TryCommitPayment charge the
    // other methods for a single opening.
    if (count < 1 || (method != ChestPaymentMethod::Key && count != 1)) return false;
    const ChestTypeConfig* config = GetConfig(keyType);
    PlayerData* player = DataManager::PlayerData ? &*DataManager::PlayerData : nullptr;
    // The configuration check comes before the payment check, so the latter already has a config
    // and a player.
    if (config == nullptr || player == nullptr || !IsRewardConfigurationValid(config, player) ||
        !CanUsePayment(player, keyType, config, method, count))
        return false;
    std::vector<RolledChest> rolled;
    // Rolling and checking come before the payment, so a reward that can't be given costs the
    // player nothing.
    if (!TryRollAndPreflight(*config, count, method == ChestPaymentMethod::Free, rolled)) return false;
    if (!CanGrantAllEquipment(rolled)) return false;
    if (!TryCommitPayment(player, keyType, *config, method, count)) return false;
    // Taken after the payment, because RefundPayment adds the price back on top of the restored
    // balance. With 300 gems and a cost of 100 the snapshot holds 200, and the refund brings it to
    // 300; a snapshot from before the payment would end at 400.
    const ChestGrantSnapshot beforeGrants = ChestGrantSnapshot::Take(*player);
    if (!TryCommitRewards(rolled)) {
        engine::Log::Error(
            "ChestShopService: a {} chest could not be granted; the opening is undone and refunded",
            LowerKeyTypeName(keyType));
        // Restore must come before the refund, since it overwrites the resources and would wipe
        // out a refund made first.
        beforeGrants.Restore(*DataManager::PlayerData);
        RefundPayment(keyType, *config, method, count);
        return false;
    }
    // The ad is counted once the rewards are granted, so a failed opening doesn't use up a view.
    if (method == ChestPaymentMethod::RewardedAd) CommitRewardedAdQuota(player, config);
    TrackChestPayment(keyType, *config, method, count);
    FinishOpening(keyType, ChestPaymentName(method), hooks, rolled, results);
    return true;
}

bool ChestShopService::TryCommitPayment(PlayerData* player, KeyType keyType, const ChestTypeConfig& config,
                                        ChestPaymentMethod method, int count) {
    // Checked again directly before the deduction, so the method doesn't depend on its caller
    // having done so.
    if (!CanUsePayment(player, keyType, &config, method, count)) return false;
    // Not saved here: FinishOpening saves payment and rewards together. Free and ad openings
    // deduct nothing in this method.
    if (method == ChestPaymentMethod::Gems && config.GemCost > 0)
        DataManager::ChangeResource(ResourceTypes::Gem, -config.GemCost, ActiveEvent::Yes, IsSave::No);
    if (method == ChestPaymentMethod::Key)
        DataManager::ChangeResource(ResourceTypes::Key, -count, ActiveEvent::No, IsSave::No,
                                    static_cast<int>(keyType));
    return true;
}

bool ChestShopService::TryCommitReward(const RolledChest& chest) {
    if (!DataManager::PlayerData) return false;
    if (chest.result.IsEquipment()) {
        EquipmentMutationResult mutation;
        // Uses the service made when this chest was checked; an equipment result without one fails
        // and makes the caller undo the opening.
        return chest.service && chest.service->TryGrant(&*DataManager::PlayerData, chest.result.EquipmentId,
                                                        chest.result.Rarity, mutation);
    }
    if (chest.result.RubyAmount < 1) return false;
    DataManager::ChangeResource(ResourceTypes::Ruby, chest.result.RubyAmount, ActiveEvent::Yes, IsSave::No);
    return true;
}

bool ChestShopService::TryCommitRewards(const std::vector<RolledChest>& rolled) {
    // Stops at the first failure. Chests granted before it stay granted until the caller restores
    // its snapshot.
    return std::ranges::all_of(rolled, &ChestShopService::TryCommitReward);
}

void ChestShopService::RefundPayment(KeyType keyType, const ChestTypeConfig& config,
                                     ChestPaymentMethod method, int count) {
    // Mirrors TryCommitPayment, with the same conditions and event flags. Free and ad openings
    // have nothing to give back, as the ad is not yet counted at this point. A new paid method
    // needs a branch in both.
    if (method == ChestPaymentMethod::Key)
        DataManager::ChangeResource(ResourceTypes::Key, count, ActiveEvent::No, IsSave::No,
                                    static_cast<int>(keyType));
    if (method == ChestPaymentMethod::Gems && config.GemCost > 0)
        DataManager::ChangeResource(ResourceTypes::Gem, config.GemCost, ActiveEvent::Yes, IsSave::No);
}

// The granted opening's save, analytics and "ChestOpened".
void ChestShopService::FinishOpening(KeyType keyType, std::string_view analyticsName,
                                     const ChestOpenHooks& hooks, std::vector<RolledChest>& rolled,
                                     std::vector<ChestOpenResult>& results) {
    // The callers clear the list first and reach this line only after every grant, so a failed
    // opening hands back an empty list.
    for (RolledChest& chest : rolled) results.push_back(chest.result);
    // Runs after the grants and before the save, so player data changed by the hook goes into the
    // same save.
    if (hooks.beforeSave) hooks.beforeSave();
    DataManager::SavePlayerData(hooks.onSaved).Forget();
    // Must follow the grants, because it works out the running totals backwards from the present
    // balances.
    TrackChestRewards(keyType, results);
    const int count = static_cast<int>(results.size());
    UserBehaviorTracker::SendOpenChestTracking(keyType, std::string(analyticsName), count);
    EventManager::EmitData(EventName::ChestOpened, count);
}

// --- reward chests ---

bool ChestShopService::CanOpenRewardChests(KeyType keyType, int count) {
    // The validity check also fails without player data, which lets TryOpenRewardChests
    // dereference it later.
    return count > 0 && GetConfig(keyType) != nullptr && IsRewardConfigurationValid(keyType);
}

bool ChestShopService::TryRollRewardChests(KeyType keyType, int count,
                                           std::vector<ChestOpenResult>& results) {
    results.clear();
    if (!CanOpenRewardChests(keyType, count)) return false;
    std::vector<RolledChest> rolled;
    // Rolls and checks without granting, saving or tracking; the caller receives just the results.
    // The false argument means the whole drop table is used, as for paid chests.
    if (!TryRollAndPreflight(*GetConfig(keyType), count, false, rolled)) return false;
    for (const RolledChest& chest : rolled) results.push_back(chest.result);
    return true;
}

bool ChestShopService::TryOpenRewardChests(KeyType keyType, int count,
                                           std::vector<ChestOpenResult>& results) {
    results.clear();
    if (!CanOpenRewardChests(keyType, count)) return false;
    std::vector<RolledChest> rolled;
    if (!TryRollAndPreflight(*GetConfig(keyType), count, false, rolled) || !CanGrantAllEquipment(rolled))
        return false;
    const ChestGrantSnapshot beforeGrants = ChestGrantSnapshot::Take(*DataManager::PlayerData);
    if (!TryCommitRewards(rolled)) {
        engine::Log::Error("ChestShopService: a {} reward chest could not be granted; the opening is undone",
                           LowerKeyTypeName(keyType));
        // No payment was made, so restoring the snapshot undoes the opening completely, with no
        // refund.
        beforeGrants.Restore(*DataManager::PlayerData);
        return false;
    }
    // "reward" takes the place of a payment name in the analytics, and the empty hooks skip both
    // callbacks.
    FinishOpening(keyType, "reward", {}, rolled, results);
    return true;
}

bool ChestShopService::TryOpenRewardChests(KeyType keyType, int count, bool& grantedEquipment) {
    std::vector<ChestOpenResult> results;
    const bool opened = TryOpenRewardChests(keyType, count, results);
    // A failed opening leaves the results empty, so the flag becomes false as well.
    grantedEquipment = std::ranges::any_of(results, &ChestOpenResult::IsEquipment);
    return opened;
}

// --- the ad quota ---

ChestAdQuotaSaveData* ChestShopService::GetQuota(PlayerData* player, KeyType keyType) {
    if (player == nullptr) return nullptr;
    if (!player->ChestAdQuotaList) player->ChestAdQuotaList = std::vector<Nested<ChestAdQuotaSaveData>>{};
    // If a key type has several entries, the first one counts.
    for (Nested<ChestAdQuotaSaveData>& quota : *player->ChestAdQuotaList)
        if (quota && quota->KeyType == keyType) return &*quota;
    ChestAdQuotaSaveData created;
    created.KeyType = keyType;
    // The new entry exists in memory until player data is next saved.
    player->ChestAdQuotaList->push_back(created);
    return &*player->ChestAdQuotaList->back();
}

void ChestShopService::ResetAdsQuotaIfNeeded(ChestAdQuotaSaveData* quota, const ChestTypeConfig* config,
                                             bool save) {
    if (quota == nullptr || config == nullptr) return;
    const engine::DateTime localNow = TimeService::LocalNow();
    const std::string cooldownStart = quota->CooldownStartTimeString.value_or("");
    // Two separate rules. While no cooldown is running, the quota is judged by the local day of
    // the last view. Once the limit has started a cooldown, just the elapsed hours count, so a new
    // day alone doesn't bring the ads back.
    const bool due =
        cooldownStart.empty()
            ? EnergySystemRules::ShouldResetDailyQuota(quota->LastViewedAdsDateString.value_or(""), localNow)
            : EnergySystemRules::HasRewardedAdCooldownExpired(
                  cooldownStart, std::max(1, config->AdsCooldownHours), engine::DateTime::UtcNow());
    if (!due) return;
    quota->ViewedAdsCount = 0;
    // The fresh date and the empty cooldown put the quota back under the daily rule.
    quota->LastViewedAdsDateString = EnergySystemRules::GetDateKey(localNow);
    quota->CooldownStartTimeString = "";
    // With save off, the reset stays in memory and is written with the next save, which lets plain
    // queries reset the quota without saving.
    if (save) DataManager::SavePlayerData().Forget();
}

int ChestShopService::GetRemainingAds(PlayerData* player, const ChestTypeConfig* config) {
    if (player == nullptr || config == nullptr) return 0;
    ChestAdQuotaSaveData* quota = GetQuota(player, config->KeyType);
    ResetAdsQuotaIfNeeded(quota, config, false);
    // The floor of 0 matters when the configured limit drops below the stored views: 5 views
    // against a limit of 3 gives 0, not -2.
    return std::max(0, config->AdsLimit - quota->ViewedAdsCount);
}

void ChestShopService::CommitRewardedAdQuota(PlayerData* player, const ChestTypeConfig* config) {
    if (player == nullptr || config == nullptr) return;
    ChestAdQuotaSaveData* quota = GetQuota(player, config->KeyType);
    // The reset goes first, so a view after the period has ended counts as the first of the new
    // one.
    ResetAdsQuotaIfNeeded(quota, config, false);
    // Returning here leaves a running cooldown's start time alone; writing it again would make the
    // wait longer.
    if (quota->ViewedAdsCount >= config->AdsLimit) return;
    ++quota->ViewedAdsCount;
    quota->LastViewedAdsDateString = EnergySystemRules::GetDateKey(TimeService::LocalNow());
    // The view that reaches the limit starts the cooldown. With a limit of 2, the first ad just
    // raises the count to 1, and the second raises it to 2 and stores the time. It is stored in
    // UTC because the expiry checks compare it with UTC.
    if (quota->ViewedAdsCount >= config->AdsLimit)
        quota->CooldownStartTimeString = DateTimeHelper::ToDefaultString(engine::DateTime::UtcNow());
}

engine::TimeSpan ChestShopService::GetTimeUntilAdsReset(PlayerData* player, const ChestTypeConfig* config) {
    // GetRemainingAds applies a due reset first, so the quota read below is current. Ads that
    // remain or are switched off give a zero wait.
    if (player == nullptr || config == nullptr || config->AdsLimit < 1 || GetRemainingAds(player, config) > 0)
        return engine::TimeSpan();
    const std::string cooldownStart = GetQuota(player, config->KeyType)->CooldownStartTimeString.value_or("");
    // The limit can be reached without a cooldown: 3 views stored under a limit of 5 use up the
    // quota once the limit becomes 3. The wait then lasts until the next local day.
    if (cooldownStart.empty()) return EnergySystemRules::TimeUntilNextLocalDay(TimeService::LocalNow());
    // Keeps the wait from going negative; a configured cooldown below 1 hour counts as 1, as in
    // ResetAdsQuotaIfNeeded.
    return std::max(engine::TimeSpan(),
                    EnergySystemRules::TimeUntilRewardedAdCooldownEnds(
                        cooldownStart, std::max(1, config->AdsCooldownHours), engine::DateTime::UtcNow()));
}

// --- analytics ---

void ChestShopService::TrackChestPayment(KeyType keyType, const ChestTypeConfig& config,
                                         ChestPaymentMethod method, int count) {
    const std::string placement = ChestPlacement(keyType);
    // Runs after the deduction, so the balance sent is what the player has left. Free, ad and
    // zero-cost gem openings use no resource and send nothing.
    if (method == ChestPaymentMethod::Key) {
        UserBehaviorTracker::SendResourceUseTracking(
            "key", LowerKeyTypeName(keyType) + "_key", count,
            DataManager::GetResourceAmount(ResourceTypes::Key, static_cast<int>(keyType)), "Chest",
            placement);
    } else if (method == ChestPaymentMethod::Gems && config.GemCost > 0) {
        UserBehaviorTracker::SendResourceUseTracking("gem", "gem", config.GemCost,
                                                     DataManager::GetResourceAmount(ResourceTypes::Gem),
                                                     "Chest", placement);
    }
}

void ChestShopService::TrackChestRewards(KeyType keyType, const std::vector<ChestOpenResult>& results) {
    const std::string placement = ChestPlacement(keyType);
    int rubies = DataManager::GetResourceAmount(ResourceTypes::Ruby);
    int items = DataManager::PlayerData && DataManager::PlayerData->EquipmentOwnedList
                    ? static_cast<int>(DataManager::PlayerData->EquipmentOwnedList->size())
                    : 0;
    // The balances already include every reward, so this loop takes them off again to find the
    // totals before the opening.
    for (const ChestOpenResult& result : results) {
        if (result.IsEquipment())
            --items;
        else
            rubies -= result.RubyAmount;
    }
    // Adds the rewards back one by one, so each event carries the total right after its own chest.
    // With 500 rubies now and results of 20 and 30, the start is 450 and the events report 470 and
    // 500.
    for (const ChestOpenResult& result : results) {
        if (result.IsEquipment()) {
            ++items;
            UserBehaviorTracker::SendResourceEarnTracking(
                "equipment", "equipment", 1, items, "Chest", placement,
                std::to_string(result.EquipmentId) + ":" + std::string(RarityTypeName(result.Rarity)));
        } else if (result.RubyAmount > 0) {
            rubies += result.RubyAmount;
            UserBehaviorTracker::SendResourceEarnTracking("ruby", "ruby", result.RubyAmount, rubies, "Chest",
                                                          placement);
        }
    }
}

}  // namespace game
