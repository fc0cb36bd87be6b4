#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/fortune_type.h"
#include "core/reward_item.h"
#include "events/event_theme_color.h"

namespace game {

// Sprites are named by their art id; an empty name draws none.
using FortuneSprite = std::string;

struct FortuneSlotConfig {
    std::string SlotId = {};
    float Weight = 1.0f;
    // The jackpot slot that pity guarantees; exactly one per valid wheel.
    bool IsSpecial = false;
    std::string DisplayName = {};
    RewardList Rewards = {};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("SlotId", self.SlotId);
        v.Member("Weight", self.Weight);
        v.Member("IsSpecial", self.IsSpecial);
        v.Member("DisplayName", self.DisplayName);
        v.Member("Rewards", self.Rewards);
    }
};

// Rewards for the spins made in the current session of the wheel.
struct FortuneMilestoneConfig {
    std::string MilestoneId = {};
    int32_t RequiredSpins = 1;
    RewardList Rewards = {};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("MilestoneId", self.MilestoneId);
        v.Member("RequiredSpins", self.RequiredSpins);
        v.Member("Rewards", self.Rewards);
    }
};

struct FortuneExchangeOfferConfig {
    std::string OfferId = {};
    std::string DisplayName = {};
    // In the wheel's exchange token.
    int32_t Cost = 1;
    RewardList Rewards = {};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("OfferId", self.OfferId);
        v.Member("DisplayName", self.DisplayName);
        v.Member("Cost", self.Cost);
        v.Member("Rewards", self.Rewards);
    }
};

// Icon and background the screens draw for a slot or milestone of this id.
struct FortuneVisualOverride {
    std::string Id = {};
    FortuneSprite Icon = {};
    FortuneSprite Background = {};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Id", self.Id);
        v.Member("Icon", self.Icon);
        v.Member("Background", self.Background);
    }
};

using FortuneSlotList = std::vector<std::optional<FortuneSlotConfig>>;
using FortuneMilestoneList = std::vector<std::optional<FortuneMilestoneConfig>>;
using FortuneExchangeOfferList = std::vector<std::optional<FortuneExchangeOfferConfig>>;

// The definition of one wheel. Lists may hold empty entries; every lookup skips them.
struct FortuneData {
    std::string FortuneId = {};
    // The event's title.
    std::string DisplayName = {};
    int32_t PityThreshold = 100;
    FortuneSlotList Slots = {};
    FortuneMilestoneList Milestones = {};
    FortuneExchangeOfferList ExchangeOffers = {};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("FortuneId", self.FortuneId);
        v.Member("DisplayName", self.DisplayName);
        v.Member("PityThreshold", self.PityThreshold);
        v.Member("Slots", self.Slots);
        v.Member("Milestones", self.Milestones);
        v.Member("ExchangeOffers", self.ExchangeOffers);
    }
};

// The configuration of one wheel: its art and its definition. Read-only at run time.
class FortuneSO {
public:
    virtual ~FortuneSO() = default;

    virtual FortuneType Type() const = 0;

    FortuneSprite Background = {};
    FortuneSprite WheelFrame = {};
    FortuneSprite Pointer = {};
    FortuneSprite MenuIcon = {};
    FortuneSprite Banner = {};
    EventThemeColor ThemeColor = {};
    // Only the first element is used.
    std::vector<std::optional<FortuneData>> Records = {};
    std::vector<std::optional<FortuneVisualOverride>> VisualOverrides = {};

    // The first record; null when there is none or it is empty.
    const FortuneData* Data() const;
    // The same fields of Data; null without it.
    const std::string* FortuneId() const;
    const std::string* DisplayName() const;
    const FortuneSlotList* Slots() const;
    const FortuneMilestoneList* Milestones() const;
    const FortuneExchangeOfferList* ExchangeOffers() const;
    // 1 without Data, and for any authored value below 2 (every draw is then the special slot).
    int32_t PityThreshold() const;

    // Position of the first special slot; -1 when there is none.
    int GetSpecialSlotIndex() const;
    // The first entry of that id (ordinal); null when none matches or there is no Data.
    const FortuneSlotConfig* GetSlot(const std::string& slotId) const;
    const FortuneMilestoneConfig* GetMilestone(const std::string& milestoneId) const;
    const FortuneExchangeOfferConfig* GetExchangeOffer(const std::string& offerId) const;
    // The first override of that id; works without Data.
    const FortuneVisualOverride* GetVisual(const std::string& id) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Background", self.Background);
        v.Member("WheelFrame", self.WheelFrame);
        v.Member("Pointer", self.Pointer);
        v.Member("MenuIcon", self.MenuIcon);
        v.Member("Banner", self.Banner);
        v.Member("ThemeColor", self.ThemeColor);
        v.Member("Records", self.Records);
        v.Member("VisualOverrides", self.VisualOverrides);
    }
};

class EquipmentFortuneSO : public FortuneSO {
public:
    FortuneType Type() const override { return FortuneType::Equipment; }
};

class PetFortuneSO : public FortuneSO {
public:
    FortuneType Type() const override { return FortuneType::Pet; }
};

}  // namespace game
