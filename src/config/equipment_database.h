#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "config/equipment_config_so.h"
#include "config/sprite.h"
#include "core/rarity_type.h"
#include "data/records/equipment_type.h"

namespace game {

// Exposed for the content only; no equipment operation reads it.
struct RarityDropRateConfig {
    RarityType Rarity = RarityType::Common;
    float Weight = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Rarity", self.Rarity);
        v.Member("Weight", self.Weight);
    }
};

struct EquipmentTypeRarityIconConfig {
    RarityType Rarity = RarityType::Common;
    Sprite Icon{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Rarity", self.Rarity);
        v.Member("Icon", self.Icon);
    }
};

// The pictures of one equipment type, by rarity.
struct EquipmentTypeIconConfig {
    game::EquipmentType EquipmentType = game::EquipmentType::HeadArmor;
    std::vector<EquipmentTypeRarityIconConfig> RarityIcons{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("EquipmentType", self.EquipmentType);
        v.Member("RarityIcons", self.RarityIcons);
    }
};

// A background by rarity (the type-card and the rarity backgrounds share the form).
struct EquipmentRarityBackgroundConfig {
    RarityType Rarity = RarityType::Common;
    Sprite Background{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Rarity", self.Rarity);
        v.Member("Background", self.Background);
    }
};
using EquipmentTypeBackgroundConfig = EquipmentRarityBackgroundConfig;

struct EquipmentRaritySpriteConfig {
    RarityType Rarity = RarityType::Common;
    game::Sprite Sprite{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Rarity", self.Rarity);
        v.Member("Sprite", self.Sprite);
    }
};

struct EquipmentSetBonusIconConfig {
    EquipmentSetType SetType = EquipmentSetType::None;
    Sprite Icon{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("SetType", self.SetType);
        v.Member("Icon", self.Icon);
    }
};

// The equipment catalogue and its pictures. Main thread only: the first lookup builds the id index.
// Every sprite lookup answers the first entry whose key matches, else no sprite; none falls back.
class EquipmentDatabaseSO {
public:
    std::vector<std::shared_ptr<EquipmentConfigSO>> equipmentConfigs;
    std::vector<RarityDropRateConfig> rarityDropRates;
    std::vector<EquipmentTypeIconConfig> equipmentTypeIcons;
    std::vector<EquipmentTypeBackgroundConfig> equipmentTypeBackgrounds;
    std::vector<EquipmentRarityBackgroundConfig> rarityBackgrounds;
    std::vector<EquipmentRaritySpriteConfig> equipmentHeaderInforBackgrounds;
    std::vector<EquipmentRaritySpriteConfig> equipmentHeaderTagIcons;
    std::vector<EquipmentRaritySpriteConfig> randomEquipmentIcons;
    std::vector<EquipmentSetBonusIconConfig> equipmentSetBonusIcons;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("equipmentConfigs", self.equipmentConfigs);
        v.Member("rarityDropRates", self.rarityDropRates);
        v.Member("equipmentTypeIcons", self.equipmentTypeIcons);
        v.Member("equipmentTypeBackgrounds", self.equipmentTypeBackgrounds);
        v.Member("rarityBackgrounds", self.rarityBackgrounds);
        v.Member("equipmentHeaderInforBackgrounds", self.equipmentHeaderInforBackgrounds);
        v.Member("equipmentHeaderTagIcons", self.equipmentHeaderTagIcons);
        v.Member("randomEquipmentIcons", self.randomEquipmentIcons);
        v.Member("equipmentSetBonusIcons", self.equipmentSetBonusIcons);
    }

    // Rebuilds the lookup by id from present entries with an id of 1 or more; the first for an id wins.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    // The configuration of that id (building the lookup when it was never built); none when unknown.
    const EquipmentConfigSO* GetEquipment(int id) const;
    // Replaces the catalogue, sorted by id with absent entries last; the next lookup rebuilds the index.
    void SetEquipmentConfigs(std::vector<std::shared_ptr<EquipmentConfigSO>> configs);

    std::span<const std::shared_ptr<EquipmentConfigSO>> EquipmentConfigs() const { return equipmentConfigs; }
    std::span<const RarityDropRateConfig> RarityDropRates() const { return rarityDropRates; }
    std::span<const EquipmentTypeIconConfig> EquipmentTypeIcons() const { return equipmentTypeIcons; }
    std::span<const EquipmentTypeBackgroundConfig> EquipmentTypeBackgrounds() const {
        return equipmentTypeBackgrounds;
    }
    std::span<const EquipmentRarityBackgroundConfig> RarityBackgrounds() const { return rarityBackgrounds; }
    std::span<const EquipmentRaritySpriteConfig> EquipmentHeaderInforBackgrounds() const {
        return equipmentHeaderInforBackgrounds;
    }
    std::span<const EquipmentRaritySpriteConfig> EquipmentHeaderTagIcons() const {
        return equipmentHeaderTagIcons;
    }
    std::span<const EquipmentSetBonusIconConfig> EquipmentSetBonusIcons() const {
        return equipmentSetBonusIcons;
    }

    // A type entry without an icon of the rarity lets the search go on to later entries of the type.
    Sprite GetEquipmentTypeIcon(game::EquipmentType type, RarityType rarity) const;
    Sprite GetEquipmentTypeIcon(game::EquipmentType type) const;
    Sprite GetEquipmentTypeBackground(RarityType rarity) const;
    Sprite GetRarityBackground(RarityType rarity) const;
    Sprite GetEquipmentHeaderInforBackground(RarityType rarity) const;
    Sprite GetEquipmentHeaderTagIcon(RarityType rarity) const;
    // The picture of a reward item of that rarity whose catalogue item is not chosen yet.
    Sprite GetRandomEquipmentIcon(RarityType rarity) const;
    Sprite GetEquipmentSetBonusIcon(EquipmentSetType setType) const;

private:
    void BuildLookup() const;
    static Sprite GetRaritySprite(const std::vector<EquipmentRaritySpriteConfig>& list, RarityType rarity);

    mutable std::unordered_map<int, const EquipmentConfigSO*> byId_;
    mutable bool initialized_ = false;
};

}  // namespace game
