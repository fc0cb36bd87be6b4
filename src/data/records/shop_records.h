#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "data/records/record_types.h"

namespace game {

// One store purchase or restore. A purchase is recorded, Granted, in the same claim and save that carry
// its rewards; a restore's id is "restore_" and the product id. Granted stays in the record for the saves
// of earlier versions, which wrote a purchase before its grant: such a record reads false (as do those of
// versions before the mark) and does not count as granted.
struct TransactionData {
    Text ProductId;
    Text TransactionId;
    Text Receipt;
    bool Granted = false;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ProductId", self.ProductId);
        v.Member("TransactionId", self.TransactionId);
        v.Member("Receipt", self.Receipt);
        v.Member("Granted", self.Granted);
    }
    bool operator==(const TransactionData&) const = default;
};

// Appearance history of one offer pack, keyed by its category name.
struct PackAppearanceData {
    Text ProductId;
    int32_t DisplayCount = 0;
    Text LastDisplayTime;
    bool IsIgnoredLastTime = false;
    Text CooldownStartTime;
    int32_t LastSkipCount = 0;

    PackAppearanceData() = default;
    explicit PackAppearanceData(std::string productId)
        : ProductId(std::move(productId)), LastDisplayTime(""), CooldownStartTime("") {}

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ProductId", self.ProductId);
        v.Member("DisplayCount", self.DisplayCount);
        v.Member("LastDisplayTime", self.LastDisplayTime);
        v.Member("IsIgnoredLastTime", self.IsIgnoredLastTime);
        v.Member("CooldownStartTime", self.CooldownStartTime);
        v.Member("LastSkipCount", self.LastSkipCount);
    }
    bool operator==(const PackAppearanceData&) const = default;
};

// The offer packs' appearance records by category member name.
struct PackAppearanceSaveData {
    Dictionary<std::string, Nested<PackAppearanceData>> Data =
        OrderedMap<std::string, Nested<PackAppearanceData>>{};

    // The record stored under the key, else a new one made with the key that is not stored (the view of a
    // pack without history). A missing map is replaced by an empty one first.
    PackAppearanceData GetPackAppearanceData(const std::string& category) {
        if (!Data) Data.emplace();
        const Nested<PackAppearanceData>* stored = Data->Find(category);
        return stored != nullptr && *stored ? **stored : PackAppearanceData(category);
    }

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Data", self.Data);
    }
    bool operator==(const PackAppearanceSaveData&) const = default;
};

}  // namespace game
