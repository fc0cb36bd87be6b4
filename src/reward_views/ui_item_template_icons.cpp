/*
 * Picks the icon and background of a reward by its type. Equipment asks the equipment database, a
 * hero tries the table and then the hero database, a chest needs the exact row of its key, and
 * other types may fall back to their any-item row. A miss gives an empty sprite, which the view
 * takes as no icon, or as the image's own background.
 */
#include "reward_views/ui_item_template.h"

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "config/hero_database.h"
#include "config/rewards/reward_item_so.h"
#include "data/records/key_type.h"

namespace game {
namespace {

bool IsKeyType(int32_t value) {
    return value == static_cast<int32_t>(KeyType::Silver) || value == static_cast<int32_t>(KeyType::Gold);
}

// The row of the pair, else the row of the type's any-item entry (item id 0).
std::optional<RewardItemSOData> RowOrTypeRow(const RewardItemSO& table, RewardType type, int32_t itemId) {
    // With no row for item 7 of a type, the row for item 0 answers. An empty optional means that
    // neither exists.
    if (auto row = table.GetRewardItem(type, itemId)) return row;
    return table.GetRewardItem(type, 0);
}

// Prefers the item's own icon, then the icon of its equipment type in the reward's rarity.
Sprite EquipmentIcon(const RewardItem& reward) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const EquipmentDatabaseSO* database = holder ? holder->EquipmentDatabase.get() : nullptr;
    if (!database) return {};
    const EquipmentConfigSO* equipment = database->GetEquipment(reward.ItemId);
    if (!equipment) {
        // No item: a random equipment of the reward's rarity.
        if (reward.ItemId >= 1) return {};
        // The pick is random, so two set-ups of the same reward may show different icons. The body
        // armour icon of that rarity stands in when the pick is empty.
        Sprite icon = database->GetRandomEquipmentIcon(reward.RarityType);
        return icon.empty() ? database->GetEquipmentTypeIcon(EquipmentType::BodyArmor, reward.RarityType)
                            : icon;
    }
    if (!equipment->Icon.empty()) return equipment->Icon;
    return database->GetEquipmentTypeIcon(equipment->EquipmentType, reward.RarityType);
}

Sprite UnlockedHeroIconOf(int32_t heroId) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->HeroDatabase) return {};
    const HeroConfig* hero = holder->HeroDatabase->GetHeroConfig(heroId);
    return hero ? hero->UnlockedHeroIcon() : Sprite{};
}

}  // namespace

// The table may be null: equipment and heroes can still get an icon from their databases.
Sprite UIItemTemplate::GetIcon(const RewardItem* reward, const RewardItemSO* table) {
    if (!reward) return {};
    switch (reward->RewardType) {
        case RewardType::Equipment:
            return EquipmentIcon(*reward);
        case RewardType::Chest: {
            // Chests have no any-item fallback, so an id that is not a key type gets no icon even
            // if the table has a chest row for item 0.
            if (!table || !IsKeyType(reward->ItemId)) return {};
            auto row = table->GetRewardItem(RewardType::Chest, reward->ItemId);
            return row ? row->Icon : Sprite{};
        }
        case RewardType::Hero: {
            if (table) {
                auto row = table->GetRewardItem(RewardType::Hero, reward->ItemId);
                // A row without an icon counts as missing, and the hero database is asked instead.
                if (row && !row->Icon.empty()) return row->Icon;
            }
            return UnlockedHeroIconOf(reward->ItemId);
        }
        default: {
            if (!table) return {};
            auto row = RowOrTypeRow(*table, reward->RewardType, reward->ItemId);
            return row ? row->Icon : Sprite{};
        }
    }
}

Sprite UIItemTemplate::GetBackground(const RewardItem* reward, const RewardItemSO* table) {
    if (!reward || !table) return {};
    switch (reward->RewardType) {
        // Equipment takes no background from the table, so only a configured entry can change it.
        case RewardType::Equipment:
            return {};
        case RewardType::Chest: {
            if (!IsKeyType(reward->ItemId)) return {};
            auto row = table->GetRewardItem(RewardType::Chest, reward->ItemId);
            return row ? row->Background : Sprite{};
        }
        default: {
            auto row = RowOrTypeRow(*table, reward->RewardType, reward->ItemId);
            return row ? row->Background : Sprite{};
        }
    }
}

}  // namespace game
