#include "config/economy/economy_json.h"

#include "config/content_object.h"

namespace game {
namespace {

// A card of the class its type names; the other types are plain cards.
std::shared_ptr<CardBaseSO> MakeCard(const nlohmann::json& json) {
    CardType type = CardType::None;
    ReadField(json, "cardType", type);
    std::shared_ptr<CardBaseSO> card;
    if (type == CardType::SpeedCard) {
        auto speed = std::make_shared<SpeedCardSO>();
        ReadField(json, "dailyRewards", speed->dailyRewards);
        card = speed;
    } else if (type == CardType::GemCard) {
        auto gem = std::make_shared<GemCardSO>();
        ReadField(json, "dailyRewards", gem->dailyRewards);
        ReadField(json, "playRewards", gem->playRewards);
        card = gem;
    } else if (type == CardType::EnergyCard) {
        card = std::make_shared<EnergyCardSO>();
    } else {
        card = std::make_shared<CardBaseSO>();
    }
    card->cardType = type;
    ReadField(json, "category", card->category);
    ReadField(json, "durationDays", card->durationDays);
    ReadField(json, "dayCap", card->dayCap);
    ReadField(json, "buffs", card->buffs);
    return card;
}

template <class Entry>
void ReadIconEntry(const nlohmann::json& json, const char* key, Entry& entry, auto& keyField) {
    ReadField(json, key, keyField);
    ReadField(json, "Icon", entry.Icon);
}

}  // namespace

void from_json(const nlohmann::json& json, RewardItem& item) {
    ReadField(json, "RewardType", item.RewardType);
    ReadField(json, "ItemId", item.ItemId);
    ReadField(json, "Quantity", item.Quantity);
    ReadField(json, "RarityType", item.RarityType);
}

void from_json(const nlohmann::json& json, IAPProduct& product) {
    ReadField(json, "Category", product.Category);
    ReadField(json, "Name", product.Name);
    ReadField(json, "ProductID", product.ProductID);
    ReadField(json, "ProductType", product.ProductType);
    ReadField(json, "Rewards", product.Rewards);
    ReadField(json, "RealPrice", product.RealPrice);
    ReadField(json, "SaleRate", product.SaleRate);
    ReadField(json, "SaleCategory", product.SaleCategory);
    ReadField(json, "StoreProductType", product.StoreProductType);
}

void from_json(const nlohmann::json& json, IAPProductSO& catalogue) {
    ReadField(json, "IAPProductList", catalogue.IAPProductList);
}

void from_json(const nlohmann::json& json, CardPackSO& pack) {
    pack.CardList.clear();
    auto cards = json.find("CardList");
    if (cards == json.end()) return;
    for (const nlohmann::json& card : *cards)
        pack.CardList.push_back(card.is_null() ? nullptr : MakeCard(card));
}

void from_json(const nlohmann::json& json, ChestDropRate& drop) {
    ReadField(json, "DropKind", drop.DropKind);
    ReadField(json, "Rarity", drop.Rarity);
    ReadField(json, "Weight", drop.Weight);
}

void from_json(const nlohmann::json& json, ChestTypeConfig& chest) {
    ReadField(json, "KeyType", chest.KeyType);
    ReadField(json, "GemCost", chest.GemCost);
    ReadField(json, "AdsLimit", chest.AdsLimit);
    ReadField(json, "AdsCooldownHours", chest.AdsCooldownHours);
    ReadField(json, "PityEnabled", chest.PityEnabled);
    ReadField(json, "RubyMin", chest.RubyMin);
    ReadField(json, "RubyMax", chest.RubyMax);
    ReadField(json, "Drops", chest.Drops);
}

void from_json(const nlohmann::json& json, ChestConfigSO& chests) {
    ReadField(json, "ChestTypes", chests.ChestTypes);
}

void from_json(const nlohmann::json& json, FreeGoldConfigSO& config) {
    ReadField(json, "FreeGoldAmount", config.FreeGoldAmount);
    ReadField(json, "FreeInterval", config.FreeInterval);
    ReadField(json, "AdsGoldAmount", config.AdsGoldAmount);
    ReadField(json, "AdsLimitPerDay", config.AdsLimitPerDay);
}

void from_json(const nlohmann::json& json, FreeGemConfigSO& config) {
    ReadField(json, "FreeGemAmount", config.FreeGemAmount);
    ReadField(json, "AdsGemAmount", config.AdsGemAmount);
    ReadField(json, "AdsLimitPerDay", config.AdsLimitPerDay);
    ReadField(json, "AdsCooldownHours", config.AdsCooldownHours);
}

void from_json(const nlohmann::json& json, DailyReward& reward) {
    ReadField(json, "DayNumber", reward.DayNumber);
    ReadField(json, "RewardItems", reward.RewardItems);
}

void from_json(const nlohmann::json& json, WeeklyReward& reward) {
    ReadField(json, "ID", reward.ID);
    ReadField(json, "DailyRewards", reward.DailyRewards);
}

void from_json(const nlohmann::json& json, DailyGiftConfigSO& config) {
    ReadField(json, "WeeklyRewards", config.WeeklyRewards);
}

void from_json(const nlohmann::json& json, EnergyMultiplierTier& tier) {
    ReadField(json, "EnergyCost", tier.EnergyCost);
    ReadField(json, "RewardMultiplier", tier.RewardMultiplier);
    ReadField(json, "RequiredEnergy", tier.RequiredEnergy);
}

void from_json(const nlohmann::json& json, HeartConfigSO& config) {
    ReadField(json, "MaxHeart", config.MaxHeart);
    ReadField(json, "RecoverTime", config.RecoverTime);
    ReadField(json, "EnergyHardCap", config.EnergyHardCap);
    ReadField(json, "EnergyUnlockClaimedWins", config.EnergyUnlockClaimedWins);
    ReadField(json, "RewardedEnergyAmount", config.RewardedEnergyAmount);
    ReadField(json, "RewardedEnergyDailyLimit", config.RewardedEnergyDailyLimit);
    ReadField(json, "RewardedEnergyAdsCooldownHours", config.RewardedEnergyAdsCooldownHours);
    ReadField(json, "EnergyMultiplierTiers", config.EnergyMultiplierTiers);
}

void from_json(const nlohmann::json& json, ResourceIconEntry& entry) {
    ReadIconEntry(json, "ResourceType", entry, entry.ResourceType);
}
void from_json(const nlohmann::json& json, KeyIconEntry& entry) {
    ReadIconEntry(json, "KeyType", entry, entry.KeyType);
}
void from_json(const nlohmann::json& json, ChestIconEntry& entry) {
    ReadIconEntry(json, "KeyType", entry, entry.KeyType);
}
void from_json(const nlohmann::json& json, RewardIconEntry& entry) {
    ReadIconEntry(json, "RewardType", entry, entry.RewardType);
}

void from_json(const nlohmann::json& json, RewardIconDatabaseSO& icons) {
    ReadField(json, "resourceIcons", icons.resourceIcons);
    ReadField(json, "keyIcons", icons.keyIcons);
    ReadField(json, "chestIcons", icons.chestIcons);
    ReadField(json, "rewardIcons", icons.rewardIcons);
}

}  // namespace game
