#pragma once

#include <cstdint>
#include <vector>

#include "data/records/record_types.h"
#include "equipment/key_type.h"

namespace game {

// Progress of one tutorial, kept by tutorial id.
struct TutorialSaveData {
    Text TutorialID;
    List<int32_t> StepComplete = std::vector<int32_t>{};

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.TutorialID);
        v.Member(self.StepComplete);
    }
    bool operator==(const TutorialSaveData&) const = default;
};

// One subscription transaction, carried unchanged.
struct SubscriptionSaveData {
    Text ProductID;
    Text TransactionID;
    Text Store;
    Text Payload;
    Text JwsRepresentation;
    int64_t ExpiryTimeMs = 0;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.ProductID);
        v.Member(self.TransactionID);
        v.Member(self.Store);
        v.Member(self.Payload);
        v.Member(self.JwsRepresentation);
        v.Member(self.ExpiryTimeMs);
    }
    bool operator==(const SubscriptionSaveData&) const = default;
};

// Rewarded-ad quota of one chest key type.
struct ChestAdQuotaSaveData {
    game::KeyType KeyType = game::KeyType::Silver;
    int32_t ViewedAdsCount = 0;
    Text CooldownStartTimeString;
    Text LastViewedAdsDateString;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.KeyType);
        v.Member(self.ViewedAdsCount);
        v.Member(self.CooldownStartTimeString);
        v.Member(self.LastViewedAdsDateString);
    }
    bool operator==(const ChestAdQuotaSaveData&) const = default;
};

}  // namespace game
