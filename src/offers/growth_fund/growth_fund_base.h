#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/data_with_option.h"

namespace game {

// The kinds of fund the entry popup lists, in its order.
enum class GrowthFundType : int32_t {
    Stage = 0,
};

// Every GrowthFundType member, in declaration order.
inline constexpr std::array<GrowthFundType, 1> kAllGrowthFundTypes{GrowthFundType::Stage};

// One fund as the entry popup and the menu button see it. Each concrete fund fixes its type in a
// parameterless constructor. Main thread only.
class GrowthFundBase : public DataWithOption<GrowthFundType> {
public:
    // Display name, already localised.
    virtual std::string NameFund() const = 0;
    // Localisation key of the description.
    virtual std::string DescriptionTerm() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual int GetCurrentProgress() const = 0;
    virtual int GetTotalProgress() const = 0;
    virtual bool HasClaimable() const = 0;

    // Opens the fund's screen; nothing while it is locked.
    void ShowFund() {
        if (IsUnlocked()) OnShowFund();
    }

protected:
    explicit GrowthFundBase(GrowthFundType fundType) : DataWithOption<GrowthFundType>(fundType) {}

    virtual void OnShowFund() = 0;
};

}  // namespace game
