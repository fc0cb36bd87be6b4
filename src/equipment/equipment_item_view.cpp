/*
 * Shows one equipment item as a card and opens its info popup when pressed. SetData stores the
 * item's ids and fills the pictures; RefreshStateNodes then derives the selected, equipped and new
 * markers from those ids, the player's equipped slots and the merge state. Enabled cards register
 * in a shared set, through which merge changes reach all of them at once. The config is looked up
 * by id whenever it is needed, so the card keeps no pointer to it.
 */
#include "equipment/equipment_item_view.h"

#include <algorithm>

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "data/data_manager.h"
#include "engine/delegate.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/layers/equipment_info_popup_base.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Used both to name a built tag and to find an existing one, so the two must agree.
constexpr const char* kNewNodeName = "New";

void SetNodeActive(const engine::ObjectLink<engine::GameObject>& node, bool active) {
    if (node) node->SetActive(active);
}

void SetSprite(const engine::ObjectLink<engine::Image>& image, const Sprite& sprite) {
    if (image) image->SetSprite(sprite);
}

// A red tag in the top right corner with "NEW" on it.
engine::GameObject* BuildNewNode(engine::Transform* card) {
    engine::GameObject* tag = engine::GameObject::Create(kNewNodeName);
    tag->SetParent(card->gameObject(), false);
    auto* rect = tag->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({1, 1});
    // With anchors and pivot all at the top right, this insets the tag by 2 units from both edges.
    rect->SetAnchoredPosition({-2, -2});
    rect->SetSizeDelta({48, 24});
    tag->AddComponent<engine::Image>()->SetColor({0.95f, 0.26f, 0.2f, 1});
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->SetParent(tag, false);
    auto* labelRect = label->AddComponent<engine::RectTransform>();
    labelRect->SetAnchorMin({0, 0});
    labelRect->SetAnchorMax({1, 1});
    // Zero offsets on fully stretched anchors make the label fill the tag.
    labelRect->SetOffsetMin({0, 0});
    labelRect->SetOffsetMax({0, 0});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("NEW");
    text->SetFontSize(14);
    text->SetAlignment(engine::TextAlignment::MiddleCenter);
    text->SetColor({1, 1, 1, 1});
    text->SetRaycastTarget(false);
    return tag;
}

}  // namespace

std::set<EquipmentItemView*>& EquipmentItemView::LiveViews() {
    static std::set<EquipmentItemView*> views;
    return views;
}

void EquipmentItemView::NotifyEquipmentChanged() {
    if (EquipmentChanged.HasListeners()) EquipmentChanged.Invoke();
}

void EquipmentItemView::SetMergeSelectionVisuals(std::span<const int64_t> ownerIds) {
    for (EquipmentItemView* card : LiveViews()) {
        // Cards whose owner id is not listed are deselected, so an empty span clears the selection
        // on every enabled card.
        card->mergeSelected_ = std::ranges::find(ownerIds, card->ownerId_) != ownerIds.end();
        card->RefreshStateNodes();
    }
}

void EquipmentItemView::SetMergeTabVisualState(bool active) {
    // Set before the loop, because each refresh reads it.
    mergeTabActive_ = active;
    for (EquipmentItemView* card : LiveViews()) card->RefreshStateNodes();
}

void EquipmentItemView::SetData(const EquipmentConfigSO* config, RarityType rarity, int64_t ownerId,
                                bool showNew) {
    // A card may be reused for another item; the merge mark belongs to the old one and must not
    // carry over. Setting the same owner again keeps it.
    if (ownerId != ownerId_) mergeSelected_ = false;
    configId_ = config ? config->Id : 0;
    rarity_ = rarity;
    ownerId_ = ownerId;
    showNew_ = showNew;
    // With no config the old sprites stay in place, while the refresh below hides the selected and
    // equipped nodes.
    if (config != nullptr) {
        const EquipmentDatabaseSO* catalogue = Catalogue();
        // Without a catalogue an empty sprite is set, so the previous item's picture does not
        // remain.
        SetSprite(equipmentTypeBackground,
                  catalogue ? catalogue->GetEquipmentTypeBackground(rarity) : Sprite{});
        SetSprite(frameEquip, catalogue ? catalogue->GetRarityBackground(rarity) : Sprite{});
        SetSprite(equipmentIcon, config->Icon);
        SetSprite(equipmentTypeIcon,
                  catalogue ? catalogue->GetEquipmentTypeIcon(config->EquipmentType, rarity) : Sprite{});
    }
    RefreshStateNodes();
}

void EquipmentItemView::SetMergeSelected(bool selected) {
    mergeSelected_ = selected;
    RefreshStateNodes();
}

bool EquipmentItemView::IsCurrentlyEquipped() const {
    const EquipmentConfigSO* config = EquipmentConfig();
    if (config == nullptr || ownerId_ < 1 || !DataManager::PlayerData) return false;
    const auto& slots = DataManager::PlayerData->EquippedEquipmentSlotList;
    if (!slots) return false;
    // Type and owner id must match in the same slot; empty slots are skipped.
    return std::ranges::any_of(*slots, [this, config](const auto& slot) {
        return slot && slot->EquipmentType == config->EquipmentType && slot->OwnerId == ownerId_;
    });
}

const EquipmentConfigSO* EquipmentItemView::EquipmentConfig() const {
    const EquipmentDatabaseSO* catalogue = Catalogue();
    // Id 0 stands for a card without a config and is never looked up.
    return configId_ > 0 && catalogue != nullptr ? catalogue->GetEquipment(configId_) : nullptr;
}

void EquipmentItemView::HandlePress() {
    // A handler that returns true takes the press over, and neither the tutorial hook nor the
    // popup runs. This comes before the item check, so handlers also hear presses on cards without
    // an item.
    if (ItemInteractionRequested.Raise(*this)) return;
    if (EquipmentConfig() == nullptr || ownerId_ < 1) return;
    if (TutorialItemPressed) TutorialItemPressed(ownerId_);
    if (engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupEquipmentInfor(EquipmentItemInfoPopupData(ownerId_));
}

// Gets the tag in three steps: the linked node, then a direct child of the expected name, then a
// newly built one. Keeping the result in newNode stops later refreshes from building a second tag.
void EquipmentItemView::EnsureNewNode() {
    if (newNode) return;
    engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        engine::GameObject* child = own->GetChild(i)->gameObject();
        if (child->name() == kNewNodeName) {
            newNode = child;
            return;
        }
    }
    newNode = BuildNewNode(own);
}

void EquipmentItemView::RefreshStateNodes() {
    if (EquipmentConfig() == nullptr) {
        SetNodeActive(selectedNode, false);
        SetNodeActive(equippedNode, false);
    } else {
        const bool worn = IsCurrentlyEquipped();
        // A worn item shows the selected node outside the merge tab and the equipped node inside
        // it, never both. An item that is not worn shows only the selected node, and only when
        // picked for merging.
        SetNodeActive(selectedNode, worn ? !mergeTabActive_ : mergeSelected_);
        SetNodeActive(equippedNode, worn && mergeTabActive_);
    }
    // Built on first need, so a card that was never new gets no extra objects; the call below
    // still hides a tag that exists.
    if (showNew_) EnsureNewNode();
    SetNodeActive(newNode, showNew_);
}

void EquipmentItemView::Awake() {
    if (equipButton)
        equipButton->onClick().AddListener(engine::Delegate<>::Bind<&EquipmentItemView::HandlePress>(this));
}

void EquipmentItemView::OnEnable() {
    LiveViews().insert(this);
    // A disabled card is out of the set and misses the shared refreshes, so it catches up with the
    // equipped slots here.
    RefreshStateNodes();
}

void EquipmentItemView::OnDisable() {
    LiveViews().erase(this);
}

void EquipmentItemView::OnDestroy() {
    // Erasing again after OnDisable does no harm, and a destroyed card must not stay in the set as
    // a raw pointer.
    LiveViews().erase(this);
    if (equipButton)
        equipButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&EquipmentItemView::HandlePress>(this));
}

// Moves each link to the matching object in the copy; otherwise the copy could go on driving the
// source card's images and nodes.
void EquipmentItemView::OnCloned(const engine::CloneMap& clones) {
    equipmentTypeBackground.Remap(clones);
    frameEquip.Remap(clones);
    equipmentIcon.Remap(clones);
    equipmentTypeIcon.Remap(clones);
    equipButton.Remap(clones);
    selectedNode.Remap(clones);
    equippedNode.Remap(clones);
    newNode.Remap(clones);
}

const EquipmentDatabaseSO* EquipmentItemView::Catalogue() const {
    // A database linked on the card takes precedence over the shared one from the config holder;
    // null when neither is there.
    if (equipmentDatabase) return equipmentDatabase.get();
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->EquipmentDatabase ? holder->EquipmentDatabase.get() : nullptr;
}

}  // namespace game
