/*
 * Defines three small save records, each listing its members in byte order through Describe. The
 * tutorial and subscription records use the plain form and the chest quota the length-prefixed
 * one, which decides how far their layouts can change.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "data/records/key_type.h"
#include "data/records/record_types.h"

namespace game {

// Progress of one tutorial, kept by tutorial id.
struct TutorialSaveData {
    Text TutorialID;
    List<int32_t> StepComplete = std::vector<int32_t>{};

    // Plain data holds no lengths, so a reader rejects a record with more members than it knows.
    // One with fewer is accepted, and the members at the end become zero or absent.
    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("TutorialID", self.TutorialID);
        v.Member("StepComplete", self.StepComplete);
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
        v.Member("ProductID", self.ProductID);
        v.Member("TransactionID", self.TransactionID);
        v.Member("Store", self.Store);
        v.Member("Payload", self.Payload);
        v.Member("JwsRepresentation", self.JwsRepresentation);
        v.Member("ExpiryTimeMs", self.ExpiryTimeMs);
    }
    bool operator==(const SubscriptionSaveData&) const = default;
};

// Rewarded-ad quota of one chest key type.
struct ChestAdQuotaSaveData {
    // The member has the same name as its type, so the type has to be written with its namespace.
    game::KeyType KeyType = game::KeyType::Silver;
    int32_t ViewedAdsCount = 0;
    Text CooldownStartTimeString;
    Text LastViewedAdsDateString;

    // Changing the width of a fixed-size member makes older values unreadable: a stored length
    // that differs from the new size is skipped and the member reads as zero.
    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("KeyType", self.KeyType);
        v.Member("ViewedAdsCount", self.ViewedAdsCount);
        v.Member("CooldownStartTimeString", self.CooldownStartTimeString);
        v.Member("LastViewedAdsDateString", self.LastViewedAdsDateString);
    }
    bool operator==(const ChestAdQuotaSaveData&) const = default;
};

}  // namespace game
