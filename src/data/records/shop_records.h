#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "data/records/record_types.h"

namespace game {

// One store purchase or restore.
struct TransactionData {
    Text ProductId;
    Text TransactionId;
    Text Receipt;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.ProductId);
        v.Member(self.TransactionId);
        v.Member(self.Receipt);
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
        v.Member(self.ProductId);
        v.Member(self.DisplayCount);
        v.Member(self.LastDisplayTime);
        v.Member(self.IsIgnoredLastTime);
        v.Member(self.CooldownStartTime);
        v.Member(self.LastSkipCount);
    }
    bool operator==(const PackAppearanceData&) const = default;
};

struct PackAppearanceSaveData {
    Dictionary<std::string, Nested<PackAppearanceData>> Data =
        OrderedMap<std::string, Nested<PackAppearanceData>>{};

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.Data);
    }
    bool operator==(const PackAppearanceSaveData&) const = default;
};

}  // namespace game
