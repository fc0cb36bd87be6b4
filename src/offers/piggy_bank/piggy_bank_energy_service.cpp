// Index: boot reset and bindings; configuration and tiers; filling; payout and claim; the purchase.
#include "offers/piggy_bank/piggy_bank_energy_service.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "config/config_holder.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "core/iap_category.h"
#include "core/iap_product.h"
#include "data/data_manager.h"
#include "data/event_payloads.h"
#include "engine/delegate.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/text/rounding.h"
#include "progression/progression_bar_service.h"
#include "shop/purchase_manager.h"

namespace game {

namespace {

// ---- Boot reset and bindings ----

std::shared_ptr<PiggyBankEnergyCollection>& CollectionOverride() {
    static std::shared_ptr<PiggyBankEnergyCollection> collection;
    return collection;
}

const engine::StaticResetRegistration kPiggyBankEnergyServiceReset{
    "PiggyBankEnergyService", [] {
        // Beyond Dispose, the reset also drops the listeners and the override, so neither carries
        // over into the next boot.
        PiggyBankEnergyService::Dispose();
        PiggyBankEnergyService::OnChanged.Clear();
        CollectionOverride().reset();
    }};

// The reported id is ignored: whichever product is reported, the bank's own product is looked up
// again by category.
void InstallPayoutOnStoreInfo(std::string /*productId*/) {
    PiggyBankEnergyService::InstallPurchasePayout();
}

using StoreInfoHandler = MulticastDelegate<std::string>::Handler;

void LogBank() {
    PiggyBankModel tier;
    const int tierId = PiggyBankEnergyService::TryGetCurrentTier(tier) ? tier.id : 0;
    engine::Log::Info("piggy: {}/{} tier {}", PiggyBankEnergyService::CurrentPoint(),
                      PiggyBankEnergyService::MaxPoint(), tierId);
}

// Empties the bank onto the next tier; the caller saves.
void MoveToNextTier(PlayerData& data, const PiggyBankModel& tier) {
    // On the last tier NextTierId returns the same id, so the player fills that tier again.
    data.PiggyBankEnergyCurrentTierId = PiggyBankEnergyService::NextTierId(tier.id);
    data.PiggyBankEnergyCurrentPoint = 0;
}

}  // namespace

void PiggyBankEnergyService::Init() {
    // Removes the handlers of an earlier Init first, so that calling Init again does not count the
    // same energy twice.
    Dispose();
    EventManager::Register(EventName::DeductEnergy,
                           engine::Action::Static<&PiggyBankEnergyService::OnEnergyDeducted>());
    GameEventBus::OnReceivePackInfoFromStore += StoreInfoHandler::Static<&InstallPayoutOnStoreInfo>();
    // Covers products that are already known; if the lookup finds nothing yet, the handler above
    // tries again on the next store report.
    InstallPurchasePayout();
}

void PiggyBankEnergyService::Dispose() {
    // These delegates must name the same functions as in Init, or the handlers would stay
    // registered. The installed payout is not removed here.
    EventManager::UnRegister(EventName::DeductEnergy,
                             engine::Action::Static<&PiggyBankEnergyService::OnEnergyDeducted>());
    GameEventBus::OnReceivePackInfoFromStore -= StoreInfoHandler::Static<&InstallPayoutOnStoreInfo>();
}

void PiggyBankEnergyService::OnEnergyDeducted() {
    DeductEnergyEvent deducted;
    // The spent amount travels as the event's data, not as an argument; without that data nothing
    // is collected.
    if (EventManager::TryGetData(EventName::DeductEnergy, deducted)) CollectProgress(deducted.Amount, true);
}

// ---- Configuration and tiers ----

const PiggyBankEnergyCollection* PiggyBankEnergyService::Collection() {
    // The result is a bare pointer that a later SetCollection may invalidate, so callers should
    // fetch it again instead of keeping it. Setting a null collection brings the holder's back.
    if (CollectionOverride()) return CollectionOverride().get();
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->PiggyBankEnergyCollection.get() : nullptr;
}

void PiggyBankEnergyService::SetCollection(std::shared_ptr<PiggyBankEnergyCollection> collection) {
    CollectionOverride() = std::move(collection);
}

PlayerData* PiggyBankEnergyService::Data() {
    return DataManager::PlayerData ? &*DataManager::PlayerData : nullptr;
}

const std::vector<PiggyBankModel>* PiggyBankEnergyService::Tiers() {
    const PiggyBankEnergyCollection* collection = Collection();
    return collection ? &collection->dataGroups : nullptr;
}

bool PiggyBankEnergyService::IsUnlocked() {
    return ProgressionBarService::IsLayerUnlocked(UnlockLayerType);
}

int PiggyBankEnergyService::CurrentPoint() {
    const PlayerData* data = Data();
    return data ? data->PiggyBankEnergyCurrentPoint : 0;
}

int PiggyBankEnergyService::MaxPoint() {
    PiggyBankModel tier;
    if (!TryGetCurrentTier(tier)) return 0;
    // A tier without a maximum is measured against its minimum, so the progress bar is full as
    // soon as the bank can be bought.
    return tier.maxPoint > 0 ? tier.maxPoint : tier.minPoint;
}

float PiggyBankEnergyService::ProgressFill() {
    const int maximum = MaxPoint();
    if (maximum < 1) return 0.0f;
    // 30 points of 120 give 0.25. Without a maximum, 90 points over a minimum of 60 give 1.5,
    // which the clamp brings down to 1.
    return std::clamp(static_cast<float>(CurrentPoint()) / static_cast<float>(maximum), 0.0f, 1.0f);
}

bool PiggyBankEnergyService::TryGetCurrentTier(PiggyBankModel& tier) {
    tier = PiggyBankModel{};
    PlayerData* data = Data();
    const std::vector<PiggyBankModel>* tiers = Tiers();
    if (data == nullptr || tiers == nullptr || tiers->empty()) return false;
    // An unknown id gives -1, which becomes index 0, the first tier; tiers was checked as not
    // empty above.
    const int index = std::max(IndexOfTier(data->PiggyBankEnergyCurrentTierId), 0);
    tier = (*tiers)[static_cast<std::size_t>(index)];
    // Even queries that come through here, such as MaxPoint, can therefore change the record in
    // memory; it reaches storage with the next save.
    data->PiggyBankEnergyCurrentTierId = tier.id;
    return true;
}

bool PiggyBankEnergyService::TryGetTier(int tierId, PiggyBankModel& tier) {
    const int index = IndexOfTier(tierId);
    // An index of 0 or more is only found in an existing list, so Tiers() can be dereferenced
    // without another check.
    tier = index < 0 ? PiggyBankModel{} : (*Tiers())[static_cast<std::size_t>(index)];
    return index >= 0;
}

int PiggyBankEnergyService::IndexOfTier(int id) {
    const std::vector<PiggyBankModel>* tiers = Tiers();
    // Id 0 is refused before the search, so a tier left with the default id is never matched.
    if (id == 0 || tiers == nullptr) return -1;
    const auto found = std::find_if(tiers->begin(), tiers->end(),
                                    [id](const PiggyBankModel& tier) { return tier.id == id; });
    return found == tiers->end() ? -1 : static_cast<int>(found - tiers->begin());
}

int PiggyBankEnergyService::NextTierId(int tierId) {
    const std::vector<PiggyBankModel>* tiers = Tiers();
    if (tiers == nullptr || tiers->empty()) return tierId;
    const int index = IndexOfTier(tierId);
    if (index < 0) return tiers->front().id;
    // With ids 1, 2, 3, id 2 is at index 1 and moves to index 2, id 3; id 3 would move to index 3
    // and is held at 2, so it stays.
    const std::size_t next = std::min(static_cast<std::size_t>(index) + 1, tiers->size() - 1);
    return (*tiers)[next].id;
}

// ---- Filling ----

void PiggyBankEnergyService::CollectProgress(int amount, bool save) {
    PiggyBankModel tier;
    PlayerData* data = Data();
    if (amount < 1 || data == nullptr || !IsUnlocked() || !TryGetCurrentTier(tier)) return;
    // Multiplied in 64 bits because the product may pass the 32-bit range: 1,000,000 energy at
    // 5,000 points each is 5,000,000,000, cut to 2,147,483,647 below. A negative perPoint gives 0
    // points, which AddPoint ignores.
    const int64_t points = static_cast<int64_t>(amount) * std::max(0, tier.perPoint);
    AddPoint(*data, tier, static_cast<int>(std::min<int64_t>(points, std::numeric_limits<int32_t>::max())),
             save);
}

void PiggyBankEnergyService::CollectProgressRaw(int point, bool save) {
    PiggyBankModel tier;
    PlayerData* data = Data();
    // Skips perPoint but keeps the unlock and tier checks of CollectProgress.
    if (point < 1 || data == nullptr || !IsUnlocked() || !TryGetCurrentTier(tier)) return;
    AddPoint(*data, tier, point, save);
}

void PiggyBankEnergyService::AddPoint(PlayerData& data, const PiggyBankModel& tier, int points, bool save) {
    if (points < 1) return;
    const int32_t current = data.PiggyBankEnergyCurrentPoint;
    int64_t sum = static_cast<int64_t>(current) + points;
    // With 95 points, a maximum of 100 and 10 more, the sum 105 becomes 100. A maximum below 1
    // sets no limit, leaving only the 32-bit one.
    if (tier.maxPoint >= 1) sum = std::min<int64_t>(sum, tier.maxPoint);
    const auto next = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    // A bank already at its maximum ends here, so spending more energy causes neither an event nor
    // a save.
    if (next == current) return;
    data.PiggyBankEnergyCurrentPoint = next;
    Commit(save);
}

void PiggyBankEnergyService::Commit(bool save) {
    LogBank();
    // Callers change the record before Commit, so listeners read the new state; the save starts
    // after they have run.
    OnChanged.Invoke();
    if (save) DataManager::SavePlayerData().Forget();
}

bool PiggyBankEnergyService::IsFullProgress() {
    PiggyBankModel tier;
    if (Data() == nullptr || !TryGetCurrentTier(tier)) return false;
    const int points = CurrentPoint();
    // With a minimum of 60 and a maximum of 100, 60 is enough; filling up to 100 is not required.
    return points >= tier.minPoint && (tier.maxPoint < 1 || points <= tier.maxPoint);
}

// ---- Payout and claim ----

RewardList PiggyBankEnergyService::GetCurrentRewards() {
    RewardList rewards;
    PiggyBankModel tier;
    const int points = CurrentPoint();
    if (Data() == nullptr || !TryGetCurrentTier(tier) || tier.Rewards.empty() || points <= 0) return rewards;
    // Without a maximum there is nothing to scale by, so a fill above 0 pays the whole reward.
    const float ratio =
        tier.maxPoint < 1
            ? 1.0f
            : std::clamp(static_cast<float>(points) / static_cast<float>(tier.maxPoint), 0.0f, 1.0f);
    for (const RewardItemPtr& reward : tier.Rewards) {
        if (!reward || reward->Quantity <= 0) continue;
        const float scaled = ratio * static_cast<float>(reward->Quantity);
        // With 50 of 80 points the ratio is 0.625, so a quantity of 20 gives 12.5 and pays 12.
        // With 1 point it gives 0.25, rounds to 0 and is left out.
        const int32_t quantity = engine::RoundHalfToEvenToInt32(static_cast<double>(scaled));
        if (quantity <= 0) continue;
        // Builds new items because the tier's rewards are shared configuration and must keep their
        // full quantities.
        rewards.push_back(std::make_shared<RewardItem>(
            RewardItem{reward->RewardType, reward->ItemId, quantity, reward->RarityType}));
    }
    return rewards;
}

bool PiggyBankEnergyService::ClaimReward(RewardList& rewards) {
    rewards.clear();
    PiggyBankModel tier;
    PlayerData* data = Data();
    if (data == nullptr || !IsFullProgress() || !TryGetCurrentTier(tier)) return false;
    // Must come before MoveToNextTier, which sets the points to 0 and would leave an empty payout.
    rewards = GetCurrentRewards();
    MoveToNextTier(*data, tier);
    Commit(true);
    return true;
}

void PiggyBankEnergyService::ClaimReward() {
    // Empties and advances the bank like the other overload, but drops the payout.
    RewardList discarded;
    ClaimReward(discarded);
}

void PiggyBankEnergyService::ResetAll(bool save) {
    PlayerData* data = Data();
    if (data == nullptr) return;
    data->PiggyBankEnergyCurrentPoint = 0;
    // Runs even when the bank was already empty, so listeners are told on each reset.
    Commit(save);
}

// ---- The purchase ----

PurchasePayout PiggyBankEnergyService::BuildPurchasePayout() {
    PurchasePayout payout;
    payout.Source = kPayoutSource;
    payout.Placement = kPayoutPlacement;
    // Computed when the payout is built, while the bank still holds its points; the record step
    // below empties it.
    payout.Rewards = GetCurrentRewards();
    // Recorded in the purchase's claim, before its save: the bank is emptied with the grant or not at all.
    payout.Record = [] {
        PiggyBankModel tier;
        PlayerData* data = Data();
        if (data == nullptr || !TryGetCurrentTier(tier)) return;
        // Only logs: the bank moves on in either case.
        if (!IsFullProgress()) {
            engine::Log::Error("piggy: bought at {} of {} points, below the tier's {}; its fill is paid",
                               CurrentPoint(), MaxPoint(), tier.minPoint);
        }
        MoveToNextTier(*data, tier);
        // Does not save, since the purchase's own save follows and stores the emptied bank
        // together with the grant.
        Commit(false);
    };
    return payout;
}

void PiggyBankEnergyService::InstallPurchasePayout() {
    const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance();
    // The product lookup is a callable that may not be set yet; calling it empty would fail.
    if (!purchases || !GameEventBus::GetIAPProductByCategory) return;
    const std::optional<IAPProduct> product =
        GameEventBus::GetIAPProductByCategory(IAPCategory::PiggyBankEnergy);
    if (!product || product->ProductID.empty()) return;
    // Passes the function, not a finished payout, so the rewards follow the fill at the time it is
    // called.
    purchases->RegisterPurchasePayout(product->ProductID, &PiggyBankEnergyService::BuildPurchasePayout);
}

}  // namespace game
