#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/records/equipment_records.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

class EquipmentDatabaseSO;
class EquipmentItemView;
class EquipmentTypeZoneView;
struct EquipmentConfigSO;

// The scrolling list of every owned item, in titled zones by set or by rarity. Cards and zones are pooled
// by owner id and group key across refreshes. Items the catalogue does not know stay owned but are not
// shown. Main thread only.
class HeroEquipmentInventoryView final : public engine::Behaviour {
public:
    enum class InventorySortMode { BySet = 0, ByRarity = 1 };

    struct EquipmentDisplayData {
        const EquipmentConfigSO* Config = nullptr;
        EquipmentItemSaveData OwnedItem;
    };

    // When unset, the catalogue of ConfigHolder.
    std::shared_ptr<EquipmentDatabaseSO> equipmentDatabase;
    engine::ObjectLink<engine::RectTransform> content;
    engine::ObjectLink<EquipmentTypeZoneView> equipmentTypeZoneTemplate;
    engine::ObjectLink<EquipmentItemView> equipmentItemTemplate;
    // Found by name ("SortButton", "ButtonFillter") when unset; both switch the mode.
    engine::ObjectLink<engine::Button> sortButton;
    engine::ObjectLink<engine::Button> filterButton;
    engine::ObjectLink<engine::Text> sortButtonText;
    engine::ObjectLink<engine::Text> filterButtonText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("content", self.content);
        v.Member("equipmentTypeZoneTemplate", self.equipmentTypeZoneTemplate);
        v.Member("equipmentItemTemplate", self.equipmentItemTemplate);
        v.Member("sortButton", self.sortButton);
        v.Member("filterButton", self.filterButton);
        v.Member("sortButtonText", self.sortButtonText);
        v.Member("filterButtonText", self.filterButtonText);
    }

    // "R" and 5 - rarity in two digits, or "S" and the set (999 for none) in three.
    static std::string GetGroupKey(const EquipmentConfigSO& config, const EquipmentItemSaveData& item,
                                   InventorySortMode mode);
    // Whether left comes before right inside one zone.
    static bool Compare(const EquipmentDisplayData& left, const EquipmentDisplayData& right,
                        InventorySortMode mode);

    // Rebuilds the whole list from the save.
    void Refresh();
    // The card of that owner when it is active in the hierarchy; else none.
    EquipmentItemView* GetItemView(int64_t ownerId) const;
    // Centres the card in the enclosing scroll view as far as the content allows.
    void ScrollToItem(int64_t ownerId);
    void ToggleSortMode();
    InventorySortMode sortMode() const { return sortMode_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void FindButtons();
    void HideEverything();
    void ReleaseUnusedCards();
    void WriteModeLabels();
    EquipmentTypeZoneView* AcquireZone(const std::string& key);
    EquipmentItemView* AcquireCard(int64_t ownerId);
    EquipmentDatabaseSO* Catalogue() const;

    std::map<std::string, std::vector<EquipmentDisplayData>> groups_;
    std::map<std::string, EquipmentTypeZoneView*> zonesByKey_;
    std::map<int64_t, EquipmentItemView*> itemsByOwnerId_;
    std::vector<EquipmentTypeZoneView*> zonePool_;
    std::vector<EquipmentItemView*> itemPool_;
    std::set<std::string> usedGroupKeys_;
    std::set<int64_t> usedOwnerIds_;
    std::vector<int64_t> releaseBuffer_;
    bool cacheInitialized_ = false;
    InventorySortMode sortMode_ = InventorySortMode::BySet;
};

}  // namespace game
