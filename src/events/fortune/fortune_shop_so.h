#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/fortune_type.h"
#include "core/iap_category.h"
#include "events/lucky_spin/lucky_spin_config_so.h"

namespace game {

// The token sources of one wheel's shop; every amount and limit is per UTC day.
struct FortuneShopData {
    // No rule reads it.
    std::string ShopId = {};
    int32_t FreeTokenAmount = 1;
    int32_t FreeDailyLimit = 1;
    int32_t AdsTokenAmount = 1;
    int32_t AdsDailyLimit = 5;
    std::string AdsPlacement = "fortune_spin_token";
    int32_t GemCost = 100;
    int32_t GemTokenAmount = 10;
    int32_t GemDailyLimit = 1;
    std::vector<std::optional<LuckySpinIapPackageConfig>> IapPackages = {};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ShopId", self.ShopId);
        v.Member("FreeTokenAmount", self.FreeTokenAmount);
        v.Member("FreeDailyLimit", self.FreeDailyLimit);
        v.Member("AdsTokenAmount", self.AdsTokenAmount);
        v.Member("AdsDailyLimit", self.AdsDailyLimit);
        v.Member("AdsPlacement", self.AdsPlacement);
        v.Member("GemCost", self.GemCost);
        v.Member("GemTokenAmount", self.GemTokenAmount);
        v.Member("GemDailyLimit", self.GemDailyLimit);
        v.Member("IapPackages", self.IapPackages);
    }
};

// The shop of one wheel. Read-only at run time.
class FortuneShopSO {
public:
    virtual ~FortuneShopSO() = default;

    virtual FortuneType Type() const = 0;

    // Only the first element is used.
    std::vector<std::optional<FortuneShopData>> Records = {};

    // The first record; null when there is none or it is empty.
    const FortuneShopData* Data() const;
    // The first package of that store category; null without Data or a match.
    const LuckySpinIapPackageConfig* GetIapPackage(IAPCategory category) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Records", self.Records);
    }
};

class EquipmentFortuneShopSO : public FortuneShopSO {
public:
    FortuneType Type() const override { return FortuneType::Equipment; }
};

class PetFortuneShopSO : public FortuneShopSO {
public:
    FortuneType Type() const override { return FortuneType::Pet; }
};

}  // namespace game
