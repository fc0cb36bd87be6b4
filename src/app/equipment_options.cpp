/*
 * Carries the development options that give rewards, wear an item and check the equipment content.
 * ParseGive turns text into a reward, GiveTargetExists tests its id, and ClaimGivenRewards claims
 * it without repeating that test. WearNewestEquipment looks only at what the save already owns, so
 * an item given in the same session has to be claimed first. Catalogue and rules come from the
 * live ConfigHolder, which must have its content loaded before these functions are of use.
 */
#include "app/equipment_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "core/layer_type.h"
#include "data/data_manager.h"
#include "devtools/equipment/equipment_catalog_validator.h"
#include "devtools/equipment/hero_critical_chance_check.h"
#include "equipment/equipment_service.h"

namespace app {
namespace {

// By value, None (0) to FortuneSpinToken (27).
constexpr std::array<std::string_view, 28> kGiveRewardTypeNames = {"None",
                                                                   "Gold",
                                                                   "RemoveAds",
                                                                   "InfiniteHeart",
                                                                   "Frame",
                                                                   "Avatar",
                                                                   "SampleBooster",
                                                                   "Energy",
                                                                   "Gem",
                                                                   "Diamond",
                                                                   "EnergyCap",
                                                                   "EnergyDeductTime",
                                                                   "Equipment",
                                                                   "Ruby",
                                                                   "Chest",
                                                                   "Key",
                                                                   "Egg",
                                                                   "Food",
                                                                   "Shard",
                                                                   "RarityShard",
                                                                   "MysteryShard",
                                                                   "Hero",
                                                                   "SpinToken",
                                                                   "EquipmentToken",
                                                                   "PetToken",
                                                                   "FortuneEquipmentToken",
                                                                   "FortunePetToken",
                                                                   "FortuneSpinToken"};

// Takes the whole text or nothing: from_chars stops at the first character it cannot use, so "12x"
// and an empty text give none, as does a number past the int32 range. A leading minus is accepted,
// a leading plus or space is not.
std::optional<int32_t> ParseGiveNumber(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A member name of the list, or its value.
template <size_t N>
std::optional<int32_t> ParseGiveMember(std::string_view text, const std::array<std::string_view, N>& names) {
    // Names are tried first, with exact case, and the position in the list is the value:
    // "Equipment" stands at index 12, so "12" gives the same result. With the 28 reward types,
    // "28" and "-1" give none.
    const auto named = std::find(names.begin(), names.end(), text);
    if (named != names.end()) return static_cast<int32_t>(named - names.begin());
    const std::optional<int32_t> value = ParseGiveNumber(text);
    if (!value || *value < 0 || *value >= static_cast<int32_t>(N)) return std::nullopt;
    return value;
}

// Null when there is no holder or it has no catalogue. The caller gets a share in the ownership,
// so the catalogue outlives a replacement of the holder's field during use.
std::shared_ptr<game::EquipmentDatabaseSO> HolderEquipmentDatabase() {
    const engine::Ref<game::ConfigHolder> holder = game::ConfigHolder::Instance();
    return holder ? holder->EquipmentDatabase : nullptr;
}

}  // namespace

std::string_view GiveRewardTypeName(game::RewardType type) {
    // As an unsigned number a negative value becomes a huge one, so the single comparison below
    // catches both ends of the range.
    const auto value = static_cast<size_t>(type);
    return value < kGiveRewardTypeNames.size() ? kGiveRewardTypeNames[value] : "Unknown";
}

std::optional<game::RewardItem> ParseGive(std::string_view text) {
    std::vector<std::string_view> parts;
    // Splits at every colon and keeps empty parts, the last one running to the end of the text.
    // "Gold::5" therefore has three parts and is rejected for its empty id, instead of 5 sliding
    // into the id's place.
    for (size_t start = 0;;) {
        const size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    if (parts.size() < 3 || parts.size() > 4) return std::nullopt;
    // The position is the rarity's value, Common 0 to Mythic 5, so the order of the names must not
    // change.
    static constexpr std::array<std::string_view, 6> kRarityNames = {"Common", "UnCommon",  "Rare",
                                                                     "Epic",   "Legendary", "Mythic"};
    const std::optional<int32_t> type = ParseGiveMember(parts[0], kGiveRewardTypeNames);
    const std::optional<int32_t> id = ParseGiveNumber(parts[1]);
    const std::optional<int32_t> quantity = ParseGiveNumber(parts[2]);
    // With three parts the rarity is 0, Common. A fourth part that cannot be read rejects the
    // whole text and does not fall back to Common.
    const std::optional<int32_t> rarity =
        parts.size() == 4 ? ParseGiveMember(parts[3], kRarityNames) : std::optional<int32_t>(0);
    // The quantity must be at least 1, while the id may be any int32. "Equipment:1003:2:Rare"
    // passes as type 12, id 1003, quantity 2 and rarity 2.
    if (!type || !id || !quantity || *quantity < 1 || !rarity) return std::nullopt;
    return game::RewardItem{static_cast<game::RewardType>(*type), *id, *quantity,
                            static_cast<game::RarityType>(*rarity)};
}

bool EquipmentExists(int32_t equipmentId) {
    const std::shared_ptr<game::EquipmentDatabaseSO> database = HolderEquipmentDatabase();
    return database && database->GetEquipment(equipmentId) != nullptr;
}

bool GiveTargetExists(const game::RewardItem& reward) {
    // Without a loaded catalogue an equipment reward counts as missing, while the other types
    // still pass.
    return reward.RewardType != game::RewardType::Equipment || EquipmentExists(reward.ItemId);
}

void ClaimGivenRewards(const std::vector<game::RewardItem>& rewards, std::ostream& out) {
    // The rewards are claimed one by one, so a refusal in the middle neither undoes the earlier
    // claims nor stops the later ones.
    for (const game::RewardItem& reward : rewards) {
        const std::string what = fmt::format("give: {} {} x{}", GiveRewardTypeName(reward.RewardType),
                                             reward.ItemId, reward.Quantity);
        // The claim takes shared pointers, so it is given a copy and the caller's list stays as it
        // was.
        const game::RewardTransactionResult result = game::DataManager::TryClaimReward(
            {std::make_shared<game::RewardItem>(reward)}, "development", "", "give");
        if (result.Granted) {
            out << what << " claimed\n";
        } else {
            out << what << " refused: " << (result.Refusal.empty() ? "no reason given" : result.Refusal)
                << "\n";
        }
    }
}

void WearNewestEquipment(int32_t equipmentId, std::ostream& out) {
    game::PlayerData* record = game::DataManager::PlayerData ? &*game::DataManager::PlayerData : nullptr;
    if (record == nullptr || !record->EquipmentOwnedList) {
        out << "equipment: no save to wear " << equipmentId << " from\n";
        return;
    }
    const auto& owned = *record->EquipmentOwnedList;
    // Searches from the back: the newest copy is the matching entry nearest to the end of the
    // owned list. Empty entries are skipped.
    const auto newest = std::find_if(owned.rbegin(), owned.rend(), [equipmentId](const auto& item) {
        return item && item->ItemId == equipmentId;
    });
    if (newest == owned.rend()) {
        out << "equipment: no owned copy of " << equipmentId << " to wear\n";
        return;
    }
    const engine::Ref<game::ConfigHolder> holder = game::ConfigHolder::Instance();
    game::EquipmentService service(holder->EquipmentDatabase, holder->EquipmentRarityConfig,
                                   holder->EquipmentProgressionConfig, holder->EquipmentSetConfig);
    game::EquipmentMutationResult result;
    // Several owned copies can share one item id, so the service is told the copy by its owner id.
    if (!service.TryEquip(record, (*newest)->OwnerId, result)) {
        out << "equipment: wearing " << equipmentId << " refused (failure "
            << static_cast<int32_t>(result.Failure()) << ")\n";
        return;
    }
    // The list may be absent in the record and is then created; the search below keeps the layer
    // from being added twice.
    if (!record->UnlockedProgressionLayers) record->UnlockedProgressionLayers.emplace();
    auto& layers = *record->UnlockedProgressionLayers;
    if (std::find(layers.begin(), layers.end(), game::LayerType::HeroEquipmentLayer) == layers.end())
        layers.push_back(game::LayerType::HeroEquipmentLayer);
    // The save goes on by itself and is not awaited, so the line printed below tells of the change
    // in memory, not of a finished write.
    game::DataManager::SavePlayerData().Forget();
    out << "equipment: " << game::EquipmentTypeName(result.EquipmentType()) << " wears owner "
        << result.OwnerId() << "\n";
}

int ValidateEquipmentContent(std::ostream& out) {
    const engine::Ref<game::ConfigHolder> holder = game::ConfigHolder::Instance();
    // Without a holder the validator still runs, on nulls, so that case ends in the same kind of
    // report and return value.
    game::EquipmentCatalogValidationReport report =
        holder ? game::EquipmentCatalogValidator::Validate(
                     holder->EquipmentDatabase.get(), holder->EquipmentRarityConfig.get(),
                     holder->EquipmentProgressionConfig.get(), holder->EquipmentSetConfig.get(),
                     holder->EquipmentVisualConfig.get())
               : game::EquipmentCatalogValidator::Validate(nullptr, nullptr, nullptr, nullptr, nullptr);
    // These findings join the report before it is printed and judged, so a fractional critical
    // chance counts as an error beside the validator's own.
    if (holder) {
        for (std::string& error : game::FindFractionalCriticalChances(holder->PlayerDefaultConfig.get(),
                                                                      holder->HeroDatabase.get()))
            report.Add(game::EquipmentCatalogValidationSeverity::Error, std::move(error));
    }
    for (const game::EquipmentCatalogValidationIssue& issue : report.Issues()) {
        const bool error = issue.Severity() == game::EquipmentCatalogValidationSeverity::Error;
        out << (error ? "content: error: " : "content: warning: ") << issue.Message() << "\n";
    }
    if (!report.IsValid()) return 1;
    out << "content: equipment ok\n";
    return 0;
}

}  // namespace app
