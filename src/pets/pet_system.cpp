/*
 * Binds the pet service to the loaded save record, answers questions about slots, pets and summon
 * level, and connects card-pass and shard-reward events to the pet state. Catalogue and state are
 * looked up again on each call, so a swapped record is seen at once; what is remembered is the
 * identity of the record last initialised. Initialize repairs a record before its expired VIP
 * slots are cleared and the pet actors synced. Code that changes the state outside a transaction
 * first has to look at IsMutating, as the card-expiry handler and the shard resolution do.
 */
#include "pets/pet_system.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/config_holder.h"
#include "config/pet_database_so.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "config/progression_unlock/progression_unlock_links.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/event_payloads.h"
#include "engine/platform/random.h"
#include "engine/platform/static_resets.h"
#include "equipment/mystery_shard_config_so.h"
#include "pets/pet_ads.h"
#include "pets/pet_rules.h"
#include "pets/pet_shard_rewards.h"
#include "pets/pet_state_repair.h"
#include "pets/pet_system_links.h"

namespace game {

namespace {

// Registers the reset during static initialisation, before any pet method has to run.
const engine::StaticResetRegistration kPetSystemReset{"PetSystem", &PetSystem::ResetStatics};

// Built from the function itself on each call, so ResetStatics can remove the subscription made by
// HookCardPass without a stored handle.
engine::Action NotifyChangedListener() {
    return engine::Action::Static<&PetSystem::NotifyChanged>();
}

engine::Action CardPassExpiredListener() {
    return engine::Action::Static<&PetSystem::OnCardPassExpired>();
}

}  // namespace

// Callers receive shared ownership, which keeps the catalogue alive while they use it. Null when
// there is no holder.
std::shared_ptr<PetDatabaseSO> PetSystem::Database() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->PetDatabase : nullptr;
}

std::shared_ptr<MysteryShardConfigSO> PetSystem::MysteryShardConfig() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->MysteryShardConfig : nullptr;
}

// The pointer leads into the loaded record, so it should be fetched again after the record may
// have been replaced.
PetSaveData* PetSystem::State() {
    if (!DataManager::PlayerData || !DataManager::PlayerData->PetData) return nullptr;
    return &*DataManager::PlayerData->PetData;
}

void PetSystem::Initialize(PlayerData* playerData) {
    const RecordIdentity identity =
        playerData ? RecordIdentity{true, playerData->CreateTimeString.value_or("")} : RecordIdentity{};
    // An unset profile differs from every identity, even the default one used for a null record,
    // so the first call after a reset counts as a change. On a change, pet combat ends before the
    // new record is touched.
    if (initializedProfile_ != identity) {
        if (PetSystemLinks::Get().EndPetCombat) PetSystemLinks::Get().EndPetCombat();
        PetAds::OnProfileChanged(identity);
        initializedProfile_ = identity;
    }
    HookCardPass();
    if (playerData == nullptr) return;
    // Runs on each call, also for an unchanged profile. It guarantees that PetData exists, which
    // the dereference on the following step relies on.
    PetStateRepair::Repair(*playerData);
    ClearExpiredVipSlots(&*playerData->PetData);
    if (PetSystemLinks::Get().SyncPetActors) PetSystemLinks::Get().SyncPetActors();
}

void PetSystem::InitializeIfNeeded() {
    const RecordIdentity current = DataManager::CurrentRecordIdentity();
    // Also returns early when there is still no record and that was already noted, so repeated
    // calls stay cheap.
    if (initializedProfile_ == current) return;
    Initialize(DataManager::PlayerData ? &*DataManager::PlayerData : nullptr);
}

bool PetSystem::IsUnlocked() {
    if (!DataManager::PlayerData || !Database()) return false;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const ProgressionBarConfigSO* progression = holder ? holder->ProgressionBarConfigSO.get() : nullptr;
    if (progression == nullptr || !progression->HasLayerUnlockMilestone(LayerType::PetLayer)) return true;
    const List<LayerType>& unlocked = DataManager::PlayerData->UnlockedProgressionLayers;
    // A save without the list counts as locked here, because the milestone exists and nothing
    // records that it was reached.
    return unlocked && std::find(unlocked->begin(), unlocked->end(), LayerType::PetLayer) != unlocked->end();
}

std::optional<PetSlotUnlockType> PetSystem::SlotUnlockType(int index) {
    const std::shared_ptr<PetDatabaseSO> database = Database();
    const PetSlotConfig* slot = database ? database->GetSlot(index) : nullptr;
    if (slot == nullptr) return std::nullopt;
    return slot->UnlockType;
}

// Decides from the catalogue's unlock type and the current progress or card; what the slot holds
// plays no part. A slot missing from the catalogue is closed.
bool PetSystem::IsSlotOpen(int index) {
    if (index < 0 || index >= kSlotCount || !IsUnlocked()) return false;
    const std::optional<PetSlotUnlockType> unlockType = SlotUnlockType(index);
    if (!unlockType) return false;
    switch (*unlockType) {
        case PetSlotUnlockType::Free:
            return true;
        case PetSlotUnlockType::StageWave: {
            // Without a linked progression check the slot stays closed.
            const auto& unlocked = ProgressionUnlockLinks::Get().IsPetSlotUnlocked;
            return unlocked && unlocked(index);
        }
        case PetSlotUnlockType::Vip:
            return IsPetCardActive();
    }
    return false;
}

int32_t PetSystem::EquippedId(int index) {
    const PetSaveData* state = State();
    if (state == nullptr || index < 0 || index >= kSlotCount || !state->EquippedPetIds) return 0;
    // A closed slot reads as 0 although its id may still be stored, so a pet in a VIP slot stops
    // counting as soon as the card ends, even before the slot is cleared.
    if (static_cast<size_t>(index) >= state->EquippedPetIds->size() || !IsSlotOpen(index)) return 0;
    return (*state->EquippedPetIds)[static_cast<size_t>(index)];
}

int PetSystem::EquippedSlot(int32_t id) {
    // Without this test, 0 would match the first empty slot.
    if (id < 1) return -1;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (EquippedId(slot) == id) return slot;
    }
    return -1;
}

bool PetSystem::HasEquippedPet() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (EquippedId(slot) >= 1) return true;
    }
    return false;
}

// Answers null for an unknown id. The pointer leads into the pet list, and a later GetOrCreate
// that appends can invalidate it.
PetProgressData* PetSystem::Find(int32_t id) {
    PetSaveData* state = State();
    if (state == nullptr || !state->Pets) return nullptr;
    for (Nested<PetProgressData>& pet : *state->Pets) {
        if (pet && pet->PetId == id) return &*pet;
    }
    return nullptr;
}

PetProgressData& PetSystem::GetOrCreate(int32_t id) {
    if (PetProgressData* found = Find(id)) return *found;
    // Dereferenced without a check, so callers must make sure that a record with pet state is
    // loaded.
    PetSaveData& state = *State();
    if (!state.Pets) state.Pets.emplace();
    state.Pets->push_back(PetProgressData{.PetId = id});
    return *state.Pets->back();
}

int PetSystem::SummonLevel() {
    const std::shared_ptr<PetDatabaseSO> database = Database();
    if (!database) return 1;
    const PetSaveData* state = State();
    // Required by the call as an output and not used here. Without a state the level is that of 0
    // XP.
    int64_t levelXp = 0;
    return PetRules::SummonLevel(state ? state->TotalSummonXp : 0, database->LevelXpRequirements, levelXp);
}

bool PetSystem::IsPetCardActive() {
    if (!DataManager::PlayerData || !DataManager::PlayerData->CardPassEndTimes) return false;
    const int64_t* endTime = DataManager::PlayerData->CardPassEndTimes->Find(CardType::PetCard);
    // A card whose end time equals the current second is no longer active.
    return endTime != nullptr && *endTime > TimeService::NowSeconds();
}

bool PetSystem::ClearExpiredVipSlots() {
    return ClearExpiredVipSlots(State());
}

// The result tells callers whether there is something to save. With slots {4, 7, 9}, the third one
// VIP and no active card, they become {4, 7, 0} and the answer is true; a second call answers
// false.
bool PetSystem::ClearExpiredVipSlots(PetSaveData* state) {
    const std::shared_ptr<PetDatabaseSO> database = Database();
    if (state == nullptr || !state->EquippedPetIds || !database || IsPetCardActive()) return false;
    bool cleared = false;
    std::vector<int32_t>& slots = *state->EquippedPetIds;
    for (size_t index = 0; index < slots.size(); ++index) {
        const PetSlotConfig* slot = database->GetSlot(static_cast<int>(index));
        // Slots unknown to the catalogue are left alone, and empty ones are skipped so that they
        // do not count as cleared.
        if (slot == nullptr || slot->UnlockType != PetSlotUnlockType::Vip || slots[index] == 0) continue;
        slots[index] = 0;
        cleared = true;
    }
    return cleared;
}

void PetSystem::HookCardPass() {
    // Initialize comes through here each time; without the flag the listeners would be added again
    // and one event would raise Changed several times.
    if (cardPassHooked_) return;
    if (MulticastDelegate<>* cardPassChanged = PetSystemLinks::Get().CardPassChanged)
        *cardPassChanged += NotifyChangedListener();
    GameEventBus::OnProgressionFeatureAccessChanged += NotifyChangedListener();
    EventManager::Register(EventName::CardPassExpired, CardPassExpiredListener());
    cardPassHooked_ = true;
}

// The clearing call stands last in the condition below, so it runs only for the pet card and
// outside a transaction. The save and the notice follow only if a slot was emptied.
void PetSystem::OnCardPassExpired() {
    CardPassExpiredEvent expired;
    if (!EventManager::TryGetData(EventName::CardPassExpired, expired)) return;
    // A transaction in flight clears the slots at its commit.
    if (expired.CardType != CardType::PetCard || IsMutating || !ClearExpiredVipSlots()) return;
    // The save is not awaited, so the notice goes out without waiting for the write to finish.
    DataManager::SavePlayerData().Forget();
    DataManager::NotifyPetDataChanged();
}

void PetSystem::NotifyChanged() {
    Changed.Invoke();
}

void PetSystem::NotifyRewardShardsChanged() {
    NotifyChanged();
}

void PetSystem::ResetStatics() {
    initializedProfile_.reset();
    IsMutating = false;
    // Increased instead of set back to 0, so that it differs from the value a transaction took
    // before the reset.
    ++commandGeneration_;
    RunActive = false;
    Changed.Clear();
    // Undoes the subscriptions of HookCardPass one by one; clearing the flag afterwards lets the
    // next Initialize hook them again.
    if (MulticastDelegate<>* cardPassChanged = PetSystemLinks::Get().CardPassChanged)
        *cardPassChanged -= NotifyChangedListener();
    GameEventBus::OnProgressionFeatureAccessChanged -= NotifyChangedListener();
    EventManager::UnRegister(EventName::CardPassExpired, CardPassExpiredListener());
    cardPassHooked_ = false;
}

bool PetSystem::TryResolveShardRewards(const RewardList& rewards, RewardList& resolved, std::string& error) {
    resolved.clear();
    error.clear();
    // Only lists with a shard reward need a player and a free pet state. Others are still passed
    // on and copied, even during a transaction.
    const bool hasShard = std::any_of(rewards.begin(), rewards.end(), [](const RewardItemPtr& item) {
        return PetShardRewards::IsShardReward(item.get());
    });
    if (hasShard && (IsMutating || !DataManager::PlayerData)) {
        error = "Shard rewards require an available player with no pending Pet transaction.";
        return false;
    }
    // Makes sure the state has been repaired for the loaded record before the draws read it.
    if (hasShard) InitializeIfNeeded();
    // These locals keep both configurations alive during the call, which takes raw pointers.
    const std::shared_ptr<PetDatabaseSO> database = Database();
    const std::shared_ptr<MysteryShardConfigSO> mystery = MysteryShardConfig();
    return PetShardRewards::TryResolve(&rewards, database.get(), mystery.get(), State(), &PetSystem::NextUnit,
                                       resolved, error);
}

// Leaves error as it was on success, and raises no Changed itself.
bool PetSystem::GrantRewardShards(int32_t petId, int32_t quantity, std::string& error) {
    if (PetShardRewards::TryGrant(State(), petId, quantity)) return true;
    error = fmt::format("Could not grant {} shards to Pet {}.", quantity, petId);
    return false;
}

double PetSystem::NextUnit() {
    constexpr int kUnitRange = 2'147'483'647;
    // The cast makes this a floating-point division; an integer one would turn each roll below
    // kUnitRange into 0. A drawn 1073741823 gives just under 0.5.
    return engine::Random::Range(0, kUnitRange) / static_cast<double>(kUnitRange);
}

}  // namespace game
