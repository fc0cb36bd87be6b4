/*
 * Shows the owned items as cards grouped into titled zones, and scrolls to a given card. Refresh
 * does the work: it sorts the save's items into groups by key, frees the cards of owners no longer
 * listed, then binds a zone to each filled group and a card to each item. Zones and cards come
 * from the maps of bound objects first, then from the pools, and are cloned from the templates
 * last. Enabling the view, a validation of the player data and a change of sort mode all lead back
 * to Refresh.
 */
#include "screens/equipment/hero_equipment_inventory_view.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <optional>

#include "config/config_holder.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/scroll_rect.h"
#include "equipment/equipment_item_view.h"
#include "screens/equipment/equipment_type_zone_view.h"

namespace game {
namespace {

// Greater than the set values that Refresh accepts as known, so items without a set form the last
// zone.
constexpr int kNoSetKey = 999;

// Searches depth first and in child order, so a match deep under an early child wins over a direct
// child that comes later. The root itself is not tested.
engine::Transform* FindDescendantNamed(engine::Transform* root, std::string_view name) {
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* found = FindDescendantNamed(child, name)) return found;
    }
    return nullptr;
}

// The object's own graphic, else the first among its children.
engine::Graphic* FirstGraphic(engine::GameObject* object) {
    if (auto* own = object->GetComponent<engine::Graphic>()) return own;
    for (engine::Graphic* graphic : object->GetComponentsInChildren<engine::Graphic>(true)) {
        if (graphic->gameObject() != object) return graphic;
    }
    return nullptr;
}

// Skips a text on the object itself; only descendants count, inactive ones included.
engine::Text* FirstChildText(engine::GameObject* object) {
    for (engine::Text* text : object->GetComponentsInChildren<engine::Text>(true)) {
        if (text->gameObject() != object) return text;
    }
    return nullptr;
}

}  // namespace

// The keys also set the order of the zones, because groups_ is a map sorted by string. The zero
// padding makes string order agree with number order, and the subtraction puts higher rarities
// first: value 4 gives "R01", value 1 gives "R04".
std::string HeroEquipmentInventoryView::GetGroupKey(const EquipmentConfigSO& config,
                                                    const EquipmentItemSaveData& item,
                                                    InventorySortMode mode) {
    if (mode == InventorySortMode::ByRarity)
        return fmt::format("R{:02}", 5 - static_cast<int>(item.RarityType));
    const int set = config.SetType == EquipmentSetType::None ? kNoSetKey : static_cast<int>(config.SetType);
    return fmt::format("S{:03}", set);
}

// The first criterion is the one the zone title does not tell: the equipment type in set zones,
// the set in rarity zones. Then come the higher rarity, the smaller config id and the smaller
// owner id. The owner id settles the order of otherwise equal items, which std::sort would not
// keep stable by itself.
bool HeroEquipmentInventoryView::Compare(const EquipmentDisplayData& left, const EquipmentDisplayData& right,
                                         InventorySortMode mode) {
    const int leftFirst = mode == InventorySortMode::BySet ? static_cast<int>(left.Config->EquipmentType)
                                                           : static_cast<int>(left.Config->SetType);
    const int rightFirst = mode == InventorySortMode::BySet ? static_cast<int>(right.Config->EquipmentType)
                                                            : static_cast<int>(right.Config->SetType);
    if (leftFirst != rightFirst) return leftFirst < rightFirst;
    if (left.OwnedItem.RarityType != right.OwnedItem.RarityType)
        return left.OwnedItem.RarityType > right.OwnedItem.RarityType;
    if (left.Config->Id != right.Config->Id) return left.Config->Id < right.Config->Id;
    return left.OwnedItem.OwnerId < right.OwnedItem.OwnerId;
}

void HeroEquipmentInventoryView::Refresh() {
    if (!content) return;
    engine::Transform* contentTransform = content->transform();
    // Runs on the first refresh that has a content object. The children already placed in the
    // scene are hidden, and the zones among them are kept for reuse.
    if (!cacheInitialized_) {
        cacheInitialized_ = true;
        // Walking backwards leaves the first child at the end of zonePool_, where AcquireZone
        // takes from, so the scene's zones are handed out in their original order.
        for (int i = contentTransform->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = contentTransform->GetChild(i)->gameObject();
            child->SetActive(false);
            if (auto* zone = child->GetComponent<EquipmentTypeZoneView>()) zonePool_.push_back(zone);
        }
    }
    EquipmentDatabaseSO* catalogue = Catalogue();
    // Without catalogue, templates or save data nothing can be built, so the old cards are hidden
    // instead of left standing with outdated content.
    if (catalogue == nullptr || !equipmentTypeZoneTemplate || !equipmentItemTemplate ||
        !DataManager::PlayerData || !DataManager::PlayerData->EquipmentOwnedList) {
        HideEverything();
        return;
    }
    catalogue->Initialize();
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const EquipmentSetConfigSO* setConfig = holder ? holder->EquipmentSetConfig.get() : nullptr;
    // Only the lists are emptied; the keys stay in the map, which is why the loop over the groups
    // skips empty lists.
    for (auto& [key, list] : groups_) list.clear();
    usedGroupKeys_.clear();
    usedOwnerIds_.clear();
    WriteModeLabels();
    for (const auto& item : *DataManager::PlayerData->EquipmentOwnedList) {
        if (!item) continue;
        const EquipmentConfigSO* config = catalogue->GetEquipment(item->ItemId);
        if (config == nullptr) continue;
        // The entry holds a copy of the saved item but only a pointer to its config.
        groups_[GetGroupKey(*config, *item, sortMode_)].push_back({config, *item});
        usedOwnerIds_.insert(item->OwnerId);
    }
    // Comes before cards are acquired, so those of vanished owners are in the pool when new owners
    // need one. It relies on usedOwnerIds_ being complete at this point.
    ReleaseUnusedCards();
    int zoneIndex = 0;
    for (auto& [key, list] : groups_) {
        if (list.empty()) continue;
        std::ranges::sort(list, [this](const EquipmentDisplayData& left, const EquipmentDisplayData& right) {
            return Compare(left, right, sortMode_);
        });
        EquipmentTypeZoneView* zone = AcquireZone(key);
        if (zone == nullptr) continue;
        zone->gameObject()->SetName("EquipmentGroup_" + key);
        zone->gameObject()->SetActive(true);
        // zoneIndex counts only zones really shown, so they take the front positions in key order,
        // with hidden zones and leftovers behind them.
        zone->transform()->SetSiblingIndex(zoneIndex);
        if (sortMode_ == InventorySortMode::ByRarity) {
            // Every item of a rarity group has the same rarity, so the first one can speak for
            // all.
            zone->SetData(list.front().OwnedItem.RarityType);
        } else {
            int set = 0;
            // Skips the leading letter: "S002" parses to 2 and is a known set if the enum reaches
            // that far, while "S999" parses to 999 and falls through to "NO SET".
            const auto parsed = std::from_chars(key.data() + 1, key.data() + key.size(), set);
            const bool known =
                parsed.ec == std::errc{} && set > 0 && set <= static_cast<int>(EquipmentSetType::Fortune);
            if (known) {
                zone->SetData(static_cast<EquipmentSetType>(set), setConfig);
            } else {
                zone->SetData(std::string_view("NO SET"));
            }
        }
        usedGroupKeys_.insert(key);
        ++zoneIndex;
        for (size_t j = 0; j < list.size(); ++j) {
            const EquipmentDisplayData& entry = list[j];
            EquipmentItemView* card = AcquireCard(entry.OwnedItem.OwnerId);
            if (card == nullptr) continue;
            card->gameObject()->SetName(
                fmt::format("Equipment_{}_{}", entry.Config->Id, entry.OwnedItem.OwnerId));
            // A card may still hang under the zone of an earlier refresh or directly under the
            // content, so it is moved each time; false is passed so that it takes its place by its
            // local values.
            card->transform()->SetParent(zone->transform(), false);
            // Index 0 belongs to the title row, so the card for entry 0 goes to index 1.
            card->transform()->SetSiblingIndex(static_cast<int>(j) + 1);
            card->gameObject()->SetActive(true);
            card->SetData(entry.Config, entry.OwnedItem.RarityType, entry.OwnedItem.OwnerId,
                          entry.OwnedItem.IsNew);
        }
    }
    // Hides the zones of groups that have become empty and those of the other sort mode. They stay
    // bound to their key and are shown again when it returns.
    for (auto& [key, zone] : zonesByKey_) {
        if (!usedGroupKeys_.contains(key)) zone->gameObject()->SetActive(false);
    }
    ReleaseUnusedCards();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content.Get());
}

EquipmentItemView* HeroEquipmentInventoryView::GetItemView(int64_t ownerId) const {
    const auto found = itemsByOwnerId_.find(ownerId);
    // A bound card can still be invisible, for instance while a parent of it is inactive.
    if (found == itemsByOwnerId_.end() || !found->second->gameObject()->activeInHierarchy()) return nullptr;
    return found->second;
}

// Does nothing when the card is not visible or when the enclosing scroll view scrolls some other
// content.
void HeroEquipmentInventoryView::ScrollToItem(int64_t ownerId) {
    EquipmentItemView* card = GetItemView(ownerId);
    if (card == nullptr || !content) return;
    auto* scroll = content->gameObject()->GetComponentInParent<engine::ScrollRect>(true);
    if (scroll == nullptr || scroll->content() != content.Get()) return;
    // The positions read below must reflect the current cards, so the layout is brought up to date
    // first.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content.Get());
    engine::RectTransform* viewport = scroll->viewport();
    if (viewport == nullptr) viewport = scroll->gameObject()->GetComponent<engine::RectTransform>();
    if (viewport == nullptr) return;
    const engine::Rect contentRect = content->rect();
    const float scrollable = contentRect.height - viewport->rect().height;
    // Content no taller than the viewport cannot scroll; leaving here also keeps the division and
    // the clamp range below valid.
    if (scrollable <= 0) return;
    auto* cardRect = card->gameObject()->GetComponent<engine::RectTransform>();
    if (cardRect == nullptr) return;
    // Goes through screen space because the card lies in a zone and its own coordinates are not
    // those of the content.
    const std::optional<engine::Vector2> centre =
        content->ScreenPointToLocal(cardRect->LocalPointToScreen(cardRect->rect().center()));
    if (!centre) return;
    // The distance from the content's top edge to the card's centre, less half a viewport. With
    // content 2000 high, a viewport of 800 and a centre 900 below the top, this is 500 of 1200
    // scrollable units, and the position becomes 1 - 500 / 1200, about 0.58. A centre 100 below
    // the top gives -300, which is clamped to 0 and so to position 1, the top.
    const float down = contentRect.y + contentRect.height - centre->y - 0.5f * viewport->rect().height;
    scroll->SetVerticalNormalizedPosition(1 - std::clamp(down, 0.0f, scrollable) / scrollable);
}

void HeroEquipmentInventoryView::ToggleSortMode() {
    sortMode_ =
        sortMode_ == InventorySortMode::BySet ? InventorySortMode::ByRarity : InventorySortMode::BySet;
    Refresh();
}

void HeroEquipmentInventoryView::Awake() {
    // Must come first, since the listeners are added to the buttons it may find or create.
    FindButtons();
    const auto toggle = engine::Delegate<>::Bind<&HeroEquipmentInventoryView::ToggleSortMode>(this);
    if (sortButton) sortButton->onClick().AddListener(toggle);
    // If both links lead to the same button, a second listener would switch the mode twice per
    // press and leave it unchanged.
    if (filterButton && filterButton.Get() != sortButton.Get()) filterButton->onClick().AddListener(toggle);
}

void HeroEquipmentInventoryView::OnEnable() {
    DataManager::OnValidatePlayerData += engine::Delegate<>::Bind<&HeroEquipmentInventoryView::Refresh>(this);
    Refresh();
    // Follows Refresh, so the cards have already been given the IsNew flags as they stood before
    // this call.
    DataManager::MarkEquipmentItemsSeen(true);
}

void HeroEquipmentInventoryView::OnDisable() {
    DataManager::OnValidatePlayerData -= engine::Delegate<>::Bind<&HeroEquipmentInventoryView::Refresh>(this);
}

void HeroEquipmentInventoryView::OnDestroy() {
    const auto toggle = engine::Delegate<>::Bind<&HeroEquipmentInventoryView::ToggleSortMode>(this);
    if (sortButton) sortButton->onClick().RemoveListener(toggle);
    // The same condition as in Awake, so exactly the listeners added there are removed.
    if (filterButton && filterButton.Get() != sortButton.Get())
        filterButton->onClick().RemoveListener(toggle);
}

// Every link field needs its line here; one left out would not be remapped for the clone.
void HeroEquipmentInventoryView::OnCloned(const engine::CloneMap& clones) {
    content.Remap(clones);
    equipmentTypeZoneTemplate.Remap(clones);
    equipmentItemTemplate.Remap(clones);
    sortButton.Remap(clones);
    filterButton.Remap(clones);
    sortButtonText.Remap(clones);
    filterButtonText.Remap(clones);
}

// Links that are already set are left alone. An object found by name without a Button component is
// given one, and its label is looked up only if that link is empty too.
void HeroEquipmentInventoryView::FindButtons() {
    if (!sortButton) {
        if (engine::Transform* found = FindDescendantNamed(transform(), "SortButton")) {
            engine::GameObject* object = found->gameObject();
            sortButton = object->GetComponent<engine::Button>();
            if (!sortButton) {
                sortButton = object->AddComponent<engine::Button>();
                if (sortButton) sortButton->SetTargetGraphic(FirstGraphic(object));
            }
            if (!sortButtonText) sortButtonText = FirstChildText(object);
        }
    }
    if (!filterButton) {
        if (engine::Transform* found = FindDescendantNamed(transform(), "ButtonFillter")) {
            engine::GameObject* object = found->gameObject();
            filterButton = object->GetComponent<engine::Button>();
            if (!filterButton) filterButton = object->AddComponent<engine::Button>();
            // Here the target graphic is set even on an existing button, and the graphic is made a
            // raycast target so that presses can hit it.
            if (engine::Graphic* graphic = FirstGraphic(object); graphic != nullptr && filterButton) {
                filterButton->SetTargetGraphic(graphic);
                graphic->SetRaycastTarget(true);
            }
            if (!filterButtonText) filterButtonText = FirstChildText(object);
        }
    }
}

void HeroEquipmentInventoryView::HideEverything() {
    for (auto& [key, zone] : zonesByKey_) zone->gameObject()->SetActive(false);
    for (auto& [ownerId, card] : itemsByOwnerId_) card->gameObject()->SetActive(false);
    // With no owner marked as used, ReleaseUnusedCards returns every bound card to the pool. The
    // zones remain bound to their keys.
    usedGroupKeys_.clear();
    usedOwnerIds_.clear();
    ReleaseUnusedCards();
}

// Collects the ids first and erases afterwards, because erasing an entry while the loop stands on
// it would invalidate the iterator. A released card keeps its old parent until Refresh places it
// again.
void HeroEquipmentInventoryView::ReleaseUnusedCards() {
    releaseBuffer_.clear();
    for (const auto& [ownerId, card] : itemsByOwnerId_) {
        if (!usedOwnerIds_.contains(ownerId)) releaseBuffer_.push_back(ownerId);
    }
    for (int64_t ownerId : releaseBuffer_) {
        EquipmentItemView* card = itemsByOwnerId_[ownerId];
        card->gameObject()->SetActive(false);
        itemPool_.push_back(card);
        itemsByOwnerId_.erase(ownerId);
    }
}

void HeroEquipmentInventoryView::WriteModeLabels() {
    const std::string label =
        TextUtility::GetI2(sortMode_ == InventorySortMode::BySet ? "by_set" : "bt_rarity");
    if (sortButtonText) sortButtonText->SetText(label);
    if (filterButtonText) filterButtonText->SetText(label);
}

// A zone stays with its key once bound and never goes back to zonePool_. Set and rarity keys start
// with different letters, so each mode keeps its own zones.
EquipmentTypeZoneView* HeroEquipmentInventoryView::AcquireZone(const std::string& key) {
    if (const auto bound = zonesByKey_.find(key); bound != zonesByKey_.end()) return bound->second;
    EquipmentTypeZoneView* zone = nullptr;
    if (!zonePool_.empty()) {
        zone = zonePool_.back();
        zonePool_.pop_back();
    } else {
        zone = engine::Instantiate(*equipmentTypeZoneTemplate.Get(), content->transform());
    }
    if (zone == nullptr) return nullptr;
    zonesByKey_[key] = zone;
    // The sample card inside a newly bound zone becomes an ordinary pooled card, which saves a
    // clone.
    if (EquipmentItemView* sample = zone->TakeTemplateItem()) itemPool_.push_back(sample);
    return zone;
}

// The same owner keeps the same card across refreshes for as long as the item is listed. A failed
// clone is not recorded, so the next refresh tries again.
EquipmentItemView* HeroEquipmentInventoryView::AcquireCard(int64_t ownerId) {
    if (const auto bound = itemsByOwnerId_.find(ownerId); bound != itemsByOwnerId_.end())
        return bound->second;
    EquipmentItemView* card = nullptr;
    if (!itemPool_.empty()) {
        card = itemPool_.back();
        itemPool_.pop_back();
    } else {
        card = engine::Instantiate(*equipmentItemTemplate.Get(), content->transform());
    }
    if (card != nullptr) itemsByOwnerId_[ownerId] = card;
    return card;
}

EquipmentDatabaseSO* HeroEquipmentInventoryView::Catalogue() const {
    if (equipmentDatabase) return equipmentDatabase.get();
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->EquipmentDatabase ? holder->EquipmentDatabase.get() : nullptr;
}

}  // namespace game
