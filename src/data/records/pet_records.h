#pragma once

#include <cstdint>
#include <vector>

#include "data/records/record_types.h"

namespace game {

struct PetProgressData {
    int32_t PetId = 0;
    int32_t Shards = 0;
    bool Owned = false;
    int32_t Level = 1;
    bool IsNew = false;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.PetId);
        v.Member(self.Shards);
        v.Member(self.Owned);
        v.Member(self.Level);
        v.Member(self.IsNew);
    }
    bool operator==(const PetProgressData&) const = default;
};

// Claims of one food offer within the period named by `PeriodKey`.
struct PetOfferClaimData {
    int32_t OfferId = 0;
    Text PeriodKey;
    int32_t Count = 0;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.OfferId);
        v.Member(self.PeriodKey);
        v.Member(self.Count);
    }
    bool operator==(const PetOfferClaimData&) const = default;
};

// The pet feature's whole saved state; slots 3 and 4 hold no member.
struct PetSaveData {
    List<Nested<PetProgressData>> Pets = std::vector<Nested<PetProgressData>>{};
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
        v.Member(self.Pets);
        v.Member(self.EquippedPetIds);
        v.Member(self.TotalSummonXp);
        v.Gap();
        v.Gap();
        v.Member(self.AdsUsed);
        v.Member(self.AdsDate);
        v.Member(self.AdsCooldownStart);
        v.Member(self.OfferClaims);
        v.Member(self.CompletedOperations);
        v.Member(self.LegacyMigrated);
    }
    bool operator==(const PetSaveData&) const = default;
};

}  // namespace game
