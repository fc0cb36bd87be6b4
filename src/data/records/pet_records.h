/*
 * Holds the saved pet state: PetSaveData is the root, with one list of pets and one of food offer
 * claims. The records are length-prefixed, and the order of calls in Describe decides each
 * member's slot. Gaps keep later members in their slots where a slot has no member.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "data/records/record_types.h"

namespace game {

// Progress of one pet. Shards and Owned are separate fields, so an entry can exist, with shards
// counted, for a pet the player does not own.
struct PetProgressData {
    int32_t PetId = 0;
    int32_t Shards = 0;
    bool Owned = false;
    int32_t Level = 1;
    bool IsNew = false;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("PetId", self.PetId);
        v.Member("Shards", self.Shards);
        v.Member("Owned", self.Owned);
        v.Member("Level", self.Level);
        v.Member("IsNew", self.IsNew);
    }
    bool operator==(const PetProgressData&) const = default;
};

// Claims of one food offer within the period named by `PeriodKey`.
struct PetOfferClaimData {
    int32_t OfferId = 0;
    Text PeriodKey;
    // Applies only to PeriodKey, so a new period needs the key and the count replaced together.
    int32_t Count = 0;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("OfferId", self.OfferId);
        v.Member("PeriodKey", self.PeriodKey);
        v.Member("Count", self.Count);
    }
    bool operator==(const PetOfferClaimData&) const = default;
};

// The pet feature's whole saved state; slots 3 and 4 hold no member.
struct PetSaveData {
    List<Nested<PetProgressData>> Pets = std::vector<Nested<PetProgressData>>{};
    // Starts with three entries of 0, so the three places can be written by index without growing
    // the list. 0 is also the PetId of a default PetProgressData.
    List<int32_t> EquippedPetIds = std::vector<int32_t>{0, 0, 0};
    int64_t TotalSummonXp = 0;
    int32_t AdsUsed = 0;
    Text AdsDate;
    Text AdsCooldownStart;
    List<Nested<PetOfferClaimData>> OfferClaims = std::vector<Nested<PetOfferClaimData>>{};
    List<Text> CompletedOperations = std::vector<Text>{};
    bool LegacyMigrated = false;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Pets", self.Pets);
        v.Member("EquippedPetIds", self.EquippedPetIds);
        v.Member("TotalSummonXp", self.TotalSummonXp);
        // Counting from 0, Pets to TotalSummonXp take slots 0 to 2 and the gaps use up 3 and 4, so
        // AdsUsed lands in 5 and LegacyMigrated in 10. Dropping a gap would move the members after
        // it down by one.
        v.Gap();
        v.Gap();
        v.Member("AdsUsed", self.AdsUsed);
        v.Member("AdsDate", self.AdsDate);
        v.Member("AdsCooldownStart", self.AdsCooldownStart);
        v.Member("OfferClaims", self.OfferClaims);
        v.Member("CompletedOperations", self.CompletedOperations);
        v.Member("LegacyMigrated", self.LegacyMigrated);
    }
    bool operator==(const PetSaveData&) const = default;
};

}  // namespace game
