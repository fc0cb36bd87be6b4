/*
 * Answers queries on the pet catalogue: pets and summon rates by key, slots by index, and visuals
 * by rarity. Pets and rates go through two maps that Initialize fills together on first use, while
 * the other queries read the lists directly. Since the public lists can change after that, GetPet
 * and GetRate check each cached hit against its list and rebuild both maps when it no longer fits.
 * Returned raw pointers remain owned by the catalogue.
 */
#include "config/pet_database_so.h"

#include <algorithm>

namespace game {
namespace {

// Compares addresses, not contents, so a record replaced by an equal copy counts as gone.
template <class T>
bool ListHolds(const std::vector<std::shared_ptr<T>>& list, const T* element) {
    return std::any_of(list.begin(), list.end(),
                       [element](const auto& entry) { return entry.get() == element; });
}

}  // namespace

int PetDatabaseSO::AdsPerCycle() const {
    return AdsQuotaConfig ? AdsQuotaConfig->RewardedEnergyDailyLimit : 0;
}

int PetDatabaseSO::AdsResetHours() const {
    return AdsQuotaConfig ? AdsQuotaConfig->RewardedEnergyAdsCooldownHours : 0;
}

int PetDatabaseSO::MaxSummonLevel() const {
    // Each requirement leads from one level to the next, so 4 entries allow level 5; without a
    // list the only level is 1.
    return LevelXpRequirements ? static_cast<int>(LevelXpRequirements->size()) + 1 : 1;
}

Sprite PetDatabaseSO::GetFoodIcon(const PetFoodOffer* offer) const {
    return GetFoodIcon(offer != nullptr ? offer->IconType : PetFoodIconType::Single);
}

Sprite PetDatabaseSO::GetFoodIcon(PetFoodIconType iconType) const {
    switch (iconType) {
        case PetFoodIconType::Single:
            return FoodIcon;
        case PetFoodIconType::Bundle:
            return FoodBundleIcon;
    }
    // Reached for an icon type outside the handled cases, which gets an empty sprite.
    return {};
}

void PetDatabaseSO::Initialize() const {
    if (initialized_) return;
    petsById_.clear();
    ratesByLevel_.clear();
    for (const std::shared_ptr<PetDefinitionSO>& pet : Pets) {
        // emplace keeps the first pet of an id; a later duplicate is ignored here, though
        // CountPets still counts it.
        if (pet && pet->Id >= 1) petsById_.emplace(pet->Id, pet);
    }
    for (const std::shared_ptr<PetSummonRate>& rate : SummonRates) {
        if (rate) ratesByLevel_.emplace(rate->Level, rate);
    }
    initialized_ = true;
}

const PetDefinitionSO* PetDatabaseSO::GetPet(int32_t id) const {
    if (id < 1) return nullptr;
    Initialize();
    const auto cached = petsById_.find(id);
    // A hit counts only while the pet still has this id and is still in Pets, which catches an id
    // edited in place and a removed record. The check scans the list, so even a hit costs linear
    // time.
    if (cached != petsById_.end() && cached->second->Id == id && ListHolds(Pets, cached->second.get()))
        return cached->second.get();
    // Initialize returns early while the flag is set, so it must be cleared to force a rebuild. An
    // unknown id also gets here, so each such query rebuilds both maps once before returning null.
    initialized_ = false;
    Initialize();
    const auto rebuilt = petsById_.find(id);
    return rebuilt != petsById_.end() ? rebuilt->second.get() : nullptr;
}

const PetSummonRate* PetDatabaseSO::GetRate(int32_t level) const {
    if (level < 1) return nullptr;
    Initialize();
    const auto cached = ratesByLevel_.find(level);
    // Same check as in GetPet: a rate whose Level was edited or that left SummonRates forces a
    // rebuild.
    if (cached != ratesByLevel_.end() && cached->second->Level == level &&
        ListHolds(SummonRates, cached->second.get()))
        return cached->second.get();
    initialized_ = false;
    Initialize();
    const auto rebuilt = ratesByLevel_.find(level);
    return rebuilt != ratesByLevel_.end() ? rebuilt->second.get() : nullptr;
}

const PetSlotConfig* PetDatabaseSO::GetSlot(int index) const {
    // Index is zero-based, and testing for negatives first keeps the later cast to size_t in
    // range. A null result can also mean an empty entry at a valid index.
    if (!Slots || index < 0 || index >= static_cast<int>(Slots->size())) return nullptr;
    return (*Slots)[static_cast<size_t>(index)].get();
}

const PetRarityVisual* PetDatabaseSO::GetVisual(RarityType rarity) const {
    for (const std::shared_ptr<PetRarityVisual>& visual : RarityVisuals) {
        if (visual && visual->Rarity == rarity) return visual.get();
    }
    return nullptr;
}

Sprite PetDatabaseSO::GetPetBackground(RarityType rarity) const {
    const PetRarityVisual* visual = GetVisual(rarity);
    // A rarity without a visual record gives an empty sprite, as in the three getters below.
    return visual ? visual->PetBackground : Sprite{};
}

Sprite PetDatabaseSO::GetPetHeaderInforBackground(RarityType rarity) const {
    const PetRarityVisual* visual = GetVisual(rarity);
    return visual ? visual->HeaderInforBackground : Sprite{};
}

Sprite PetDatabaseSO::GetPetHeaderTagBackground(RarityType rarity) const {
    const PetRarityVisual* visual = GetVisual(rarity);
    return visual ? visual->HeaderTagBackground : Sprite{};
}

Sprite PetDatabaseSO::GetPetShardBackground(RarityType rarity) const {
    const PetRarityVisual* visual = GetVisual(rarity);
    return visual ? visual->ShardBackground : Sprite{};
}

// Scans Pets directly instead of the map, which holds one pet per id and so could not reveal
// duplicates.
int PetDatabaseSO::CountPets(int32_t id) const {
    return static_cast<int>(
        std::count_if(Pets.begin(), Pets.end(), [id](const auto& pet) { return pet && pet->Id == id; }));
}

}  // namespace game
