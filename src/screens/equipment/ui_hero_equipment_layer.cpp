/*
 * Three events drive the tab while the layer is enabled: an equipment change redraws everything
 * through RefreshEquipmentData, a committed mutation flies a card to its slot, and a language
 * change rewrites the set texts alone. Child views are found by component type or node name, kept
 * as Refs and tested before use, so a layer lacking one still runs the rest. LateUpdate compares
 * the tab's visibility with heroPreviewActive_ and tells the camera of a difference. Equip and
 * merge flights share one group of controllers and its rotating start index; when no flight
 * starts, the caller at once applies the state that the arrival would have left.
 */
#include "screens/equipment/ui_hero_equipment_layer.h"

#include <algorithm>
#include <utility>

#include "config/config_holder.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "config/equipment_set_config_so.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/delegate.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "equipment/equipment_item_view.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "equipment/equipment_set_resolver.h"
#include "run/camera/camera_control.h"
#include "screens/equipment/current_equipment_view.h"
#include "screens/equipment/hero_equipment_inventory_view.h"
#include "screens/equipment/hero_equipment_merge_view.h"
#include "screens/equipment/hero_equipment_stats_view.h"
#include "screens/equipment/merge_equipment_item_view.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"
#include "services/user_behavior_tracker.h"
#include "ui/widgets/animations/equip_selected_anim_controller.h"

namespace game {
namespace {

// Depth first, a node before its children, the root itself included.
engine::Transform* FindNamed(engine::Transform* root, std::string_view name) {
    if (root->gameObject()->name() == name) return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (engine::Transform* found = FindNamed(root->GetChild(i), name)) return found;
    }
    return nullptr;
}

// Null when root is null, when no node has the name, or when the first node of that name lacks a
// T. In the last case the search does not go on to a later node of the same name.
template <class T>
T* FindNamedComponent(engine::Transform* root, std::string_view name) {
    engine::Transform* found = root ? FindNamed(root, name) : nullptr;
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

// The member pointer picks which key of the definition to translate, so name and description share
// this path. A missing definition or an empty key gives an empty string without asking the
// translator.
std::string LocalisedOrEmpty(const EquipmentSetDefinition* definition,
                             const std::string EquipmentSetDefinition::*key) {
    if (definition == nullptr || (definition->*key).empty()) return {};
    return TextUtility::GetI2(definition->*key);
}

}  // namespace

void UIHeroEquipmentLayer::InitData() {
    LayerBase::InitData();
    if (!heroEquipmentStatsView)
        heroEquipmentStatsView = gameObject()->GetComponent<HeroEquipmentStatsView>();
    // Called for its side effect: it fills heroEquipmentInventoryView from the layer's object when
    // the link is unset.
    Inventory();
    RefreshEquipmentData();
}

void UIHeroEquipmentLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    UserBehaviorTracker::SendOpenEquipmentTracking();
    // The flag, not the pointer, records the lookup, so a layer without a merge view does not
    // search again at each opening.
    if (!mergeViewLookedUp_) {
        mergeViewLookedUp_ = true;
        mergeView_ = gameObject()->GetComponent<HeroEquipmentMergeView>();
    }
    // The tab switch has to come before RefreshHeroPreview below, which reads the hero tab's alpha
    // to decide whether the preview is wanted.
    if (mergeView_) mergeView_->ShowHeroEquipment();
    CloseSetBonusInfo();
    RefreshEquipmentData();
    RefreshHeroPreview();
    // Told last, after the slots and cards were refreshed, because the tutorial uses this layer to
    // find and scroll to the card it points at.
    UIHeroEquipmentTutLayer::NotifyHeroEquipmentLayerOpened(this);
}

void UIHeroEquipmentLayer::HideLayerAsync() {
    CloseSetBonusInfo();
    DisableHeroPreview();
    LayerBase::HideLayerAsync();
}

void UIHeroEquipmentLayer::RefreshEquipmentData() {
    CollectViews();
    // The Refs were collected once and a slot may have been destroyed since, hence the test on
    // each.
    for (const engine::Ref<CurrentEquipmentView>& slot : slotViews_) {
        if (slot) slot->Refresh();
    }
    RefreshSetBonus();
    if (HeroEquipmentInventoryView* inventory = Inventory()) inventory->Refresh();
    if (heroEquipmentStatsView) heroEquipmentStatsView->Refresh();
    // The previewed hero is redrawn only while the preview is on; switching it on is left to
    // RefreshHeroPreview.
    if (heroPreviewActive_) {
        if (const engine::Ref<CameraControl> camera = CameraControl::Instance())
            camera->RefreshHeroEquipmentPreviewVisual();
    }
}

void UIHeroEquipmentLayer::RefreshHeroPreview() {
    const engine::Ref<CameraControl> camera = CameraControl::Instance();
    if (!camera) {
        // Forgetting the preview here matters when a camera appears later: the next call then sees
        // wanted differ from false and switches the new camera on.
        heroPreviewActive_ = false;
        return;
    }
    // All conditions must hold together. An enabled canvas whose group has alpha 0, for example,
    // counts as hidden, and so does a visible layer whose hero tab group is missing or has alpha
    // 0.
    const bool wanted = canvas() != nullptr && canvas()->enabled() && canvasGroup() != nullptr &&
                        canvasGroup()->alpha() > 0 && IsActive() && heroEquipTabCanvasGroup &&
                        heroEquipTabCanvasGroup->alpha() > 0;
    // LateUpdate comes through here every frame, so without this test the camera would get the
    // same order each time.
    if (wanted == heroPreviewActive_) return;
    heroPreviewActive_ = wanted;
    camera->SetHeroEquipmentPreviewActive(wanted);
}

// Skips the comparison that RefreshHeroPreview makes, so the camera is told even when the flag is
// already false. If the layer still shows and stays enabled, the next LateUpdate switches the
// preview on again.
void UIHeroEquipmentLayer::DisableHeroPreview() {
    heroPreviewActive_ = false;
    if (const engine::Ref<CameraControl> camera = CameraControl::Instance())
        camera->SetHeroEquipmentPreviewActive(false);
}

engine::RectTransform* UIHeroEquipmentLayer::GetEquipmentItemTarget(int64_t ownerId) {
    // The tutorial holds owner id 0 until it knows its item, so that value can arrive here.
    if (ownerId <= 0) return nullptr;
    HeroEquipmentInventoryView* inventory = Inventory();
    EquipmentItemView* card = inventory ? inventory->GetItemView(ownerId) : nullptr;
    return card ? card->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void UIHeroEquipmentLayer::ScrollToEquipmentItem(int64_t ownerId) {
    if (HeroEquipmentInventoryView* inventory = Inventory()) inventory->ScrollToItem(ownerId);
}

bool UIHeroEquipmentLayer::TryPlaySelectionAnimation(const EquipmentItemSaveData& item,
                                                     engine::RectTransform* source,
                                                     engine::RectTransform* target,
                                                     std::function<void()> onArrived) {
    if (source == nullptr || target == nullptr) return false;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const EquipmentDatabaseSO* catalogue = holder ? holder->EquipmentDatabase.get() : nullptr;
    const EquipmentConfigSO* config = catalogue ? catalogue->GetEquipment(item.ItemId) : nullptr;
    // Without an icon there is nothing to fly. The false answer leaves it to the caller to show
    // the final state itself.
    if (config == nullptr || config->Icon.empty()) return false;
    CollectViews();
    const size_t count = selectionAnimators_.size();
    if (count == 0) return false;
    const Sprite raritySprite = catalogue->GetRarityBackground(item.RarityType);
    for (size_t i = 0; i < count; ++i) {
        // Starts at nextAnimatorIndex_ and wraps round, trying each controller at most once. With
        // 3 controllers and a next index of 2 the order is 2, 0, 1; if 0 accepts, the next search
        // starts at 1.
        const size_t index = (nextAnimatorIndex_ + i) % count;
        EquipSelectedAnimController* controller = selectionAnimators_[index].Get();
        if (controller == nullptr) continue;
        // onArrived is passed without a move, because a controller that refuses leaves it to be
        // offered to the next one.
        if (controller->TryPlay(source, target, raritySprite, config->Icon, onArrived)) {
            nextAnimatorIndex_ = (index + 1) % count;
            return true;
        }
    }
    return false;
}

bool UIHeroEquipmentLayer::PlayMergeSelectionAnimation(const EquipmentItemSaveData& item,
                                                       engine::RectTransform* source,
                                                       MergeEquipmentItemView* target, int animationVersion) {
    if (target == nullptr) return false;
    // The callback runs after this method has returned, so it holds a Ref and asks it again on
    // landing; a cell that is gone by then is skipped.
    const engine::Ref<MergeEquipmentItemView> cell(target);
    const bool flying = TryPlaySelectionAnimation(
        item, source, target->gameObject()->GetComponent<engine::RectTransform>(), [cell, animationVersion] {
            if (MergeEquipmentItemView* landed = cell.Get())
                landed->CompleteItemSelectionAnimation(animationVersion);
        });
    // With no flight there will be no arrival, and the sprites the cell holds back would wait on,
    // so the selection is completed here with the same version.
    if (!flying) target->CompleteItemSelectionAnimation(animationVersion);
    return flying;
}

void UIHeroEquipmentLayer::ToggleSetBonusInfo() {
    // With no active set there is nothing to explain, so the press is ignored and the panel stays
    // as it is.
    if (!setBonusInfoPanel_ || shownSetType_ == EquipmentSetType::None) return;
    setBonusInfoPanel_->SetActive(!setBonusInfoPanel_->activeSelf());
}

void UIHeroEquipmentLayer::CloseSetBonusInfo() {
    if (setBonusInfoPanel_) setBonusInfoPanel_->SetActive(false);
}

bool UIHeroEquipmentLayer::IsSetBonusInfoOpen() const {
    return setBonusInfoPanel_ && setBonusInfoPanel_->activeSelf();
}

void UIHeroEquipmentLayer::Awake() {
    ResolveSetBonusView();
}

// Each binding here has its counterpart in OnDisable with the same method and object. A new
// subscription needs both, or a disabled layer would go on reacting.
void UIHeroEquipmentLayer::OnEnable() {
    EquipmentItemView::EquipmentChanged +=
        engine::Delegate<>::Bind<&UIHeroEquipmentLayer::RefreshEquipmentData>(this);
    EquipmentMutationDispatcher::Committed.Register(
        engine::Delegate<const EquipmentMutationResult&>::Bind<
            &UIHeroEquipmentLayer::HandleEquipmentMutationCommitted>(this));
    GameEventBus::OnLanguageChanged.Register(
        engine::Delegate<std::string>::Bind<&UIHeroEquipmentLayer::HandleLanguageChanged>(this));
}

void UIHeroEquipmentLayer::OnDisable() {
    DisableHeroPreview();
    CloseSetBonusInfo();
    EquipmentItemView::EquipmentChanged -=
        engine::Delegate<>::Bind<&UIHeroEquipmentLayer::RefreshEquipmentData>(this);
    EquipmentMutationDispatcher::Committed.UnRegister(
        engine::Delegate<const EquipmentMutationResult&>::Bind<
            &UIHeroEquipmentLayer::HandleEquipmentMutationCommitted>(this));
    GameEventBus::OnLanguageChanged.UnRegister(
        engine::Delegate<std::string>::Bind<&UIHeroEquipmentLayer::HandleLanguageChanged>(this));
}

void UIHeroEquipmentLayer::Update() {
    // The panel is closed most simply by doing nothing when it is not open: presses are neither
    // fetched nor raycast then.
    if (!IsSetBonusInfoOpen()) return;
    const std::vector<engine::Press> presses = engine::Input::PressesBeganThisFrame();
    // Only the first press of the frame is tested. A press on the set button counts as inside and
    // is left to ToggleSetBonusInfo; were it treated as outside, the panel would close here and
    // the button's click could open it again.
    if (!presses.empty() && IsOutsideSetBonus(presses.front().position)) CloseSetBonusInfo();
}

void UIHeroEquipmentLayer::LateUpdate() {
    if (IsSetBonusInfoOpen() && (!heroEquipTabCanvasGroup || heroEquipTabCanvasGroup->alpha() <= 0))
        CloseSetBonusInfo();
    RefreshHeroPreview();
}

// Outside: no object under the press is the set-bonus widget or below it; with no event system to
// take presses, every press is.
bool UIHeroEquipmentLayer::IsOutsideSetBonus(engine::Vector2 screenPoint) {
    if (engine::EventSystem::Current() == nullptr || !setBonusObject_) return true;
    raycastResults_ = engine::UIRaycaster::RaycastAll(screenPoint);
    const engine::Transform* widget = setBonusObject_->transform();
    // A press that hits no graphic gives an empty list, for which none_of is true, so it counts as
    // outside.
    return std::none_of(raycastResults_.begin(), raycastResults_.end(), [widget](const auto& result) {
        return result.graphic && result.graphic->transform()->IsChildOf(widget);
    });
}

// The listener was added when the widget was found, not in OnEnable, so it is taken off here and
// survives disabling.
void UIHeroEquipmentLayer::OnDestroy() {
    if (setBonusButton_)
        setBonusButton_->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UIHeroEquipmentLayer::ToggleSetBonusInfo>(this));
}

void UIHeroEquipmentLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    heroEquipmentStatsView.Remap(clones);
    heroEquipmentInventoryView.Remap(clones);
    heroEquipTabCanvasGroup.Remap(clones);
}

// Plays the equip flight only; redrawing the views belongs to RefreshEquipmentData. The slot is
// chosen by the equipment type in the result, and the first slot of that type wins. Without a card
// to start from or a slot to land in, it returns before hiding anything.
void UIHeroEquipmentLayer::HandleEquipmentMutationCommitted(const EquipmentMutationResult& result) {
    if (!result.Succeeded() || result.OwnerId() <= 0 || result.CurrentLevel() <= 0 || !result.Item()) return;
    CollectViews();
    HeroEquipmentInventoryView* inventory = Inventory();
    EquipmentItemView* card = inventory ? inventory->GetItemView(result.OwnerId()) : nullptr;
    if (card == nullptr) return;
    CurrentEquipmentView* target = nullptr;
    for (const engine::Ref<CurrentEquipmentView>& slot : slotViews_) {
        if (slot && slot->equipmentType == result.EquipmentType()) {
            target = slot.Get();
            break;
        }
    }
    if (target == nullptr) return;
    // Hidden before the flight starts, so that the item is not seen in the slot and in the air at
    // once. From here on each outcome must show it again: the arrival callback, or the last line
    // when no flight started.
    target->SetItemAnimationVisible(false);
    engine::Ref<CurrentEquipmentView> landing = target;
    const bool flying =
        TryPlaySelectionAnimation(*result.Item(), card->gameObject()->GetComponent<engine::RectTransform>(),
                                  target->gameObject()->GetComponent<engine::RectTransform>(), [landing] {
                                      if (CurrentEquipmentView* slot = landing.Get())
                                          slot->SetItemAnimationVisible(true);
                                  });
    if (!flying) target->SetItemAnimationVisible(true);
}

// The texts are translated again from their keys, so the name of the language is not needed. Set,
// icon and panel state do not change.
void UIHeroEquipmentLayer::HandleLanguageChanged(std::string /*language*/) {
    WriteSetBonusTexts();
}

// Runs once per layer, and the flag is set even when nothing is found. Slots or controllers added
// under the layer afterwards are not picked up.
void UIHeroEquipmentLayer::CollectViews() {
    if (viewsCollected_) return;
    viewsCollected_ = true;
    for (CurrentEquipmentView* slot : gameObject()->GetComponentsInChildren<CurrentEquipmentView>(true))
        slotViews_.emplace_back(slot);
    for (EquipSelectedAnimController* controller :
         gameObject()->GetComponentsInChildren<EquipSelectedAnimController>(true))
        selectionAnimators_.emplace_back(controller);
}

void UIHeroEquipmentLayer::ResolveSetBonusView() {
    // Both Awake and each set-bonus refresh call this. Returning once the widget is known keeps
    // the listener from being added twice, which would make one press toggle the panel open and
    // shut. A widget not found yet is looked for again at the next call.
    if (setBonusObject_) return;
    engine::Transform* root = heroEquipTabCanvasGroup ? heroEquipTabCanvasGroup->transform() : transform();
    engine::Transform* setBonus = FindNamed(root, "SetBonus");
    if (setBonus == nullptr) return;
    setBonusObject_ = setBonus->gameObject();
    setBonusButton_ = setBonus->gameObject()->GetComponent<engine::Button>();
    if (setBonusButton_)
        setBonusButton_->onClick().AddListener(
            engine::Delegate<>::Bind<&UIHeroEquipmentLayer::ToggleSetBonusInfo>(this));
    setBonusIconImage_ = FindNamedComponent<engine::Image>(setBonus, "Icon");
    if (engine::Transform* panel = FindNamed(setBonus, "SetBonusInfor")) {
        setBonusInfoPanel_ = panel->gameObject();
        setBonusNameText_ = FindNamedComponent<engine::Text>(panel, "SetBonusName");
        setBonusDescriptionLabel_ = FindNamedComponent<engine::Text>(panel, "SetBonusDes");
    }
    CloseSetBonusInfo();
}

// Shows the first active entry, in the resolver's order, that has a definition with an icon. With
// entries A inactive, B active without an icon and C active with one, C is shown. When none
// qualifies, or a needed configuration or the player data is missing, the widget is hidden.
void UIHeroEquipmentLayer::RefreshSetBonus() {
    ResolveSetBonusView();
    if (!setBonusObject_) return;
    const EquipmentSetDefinition* shown = nullptr;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (holder && holder->EquipmentDatabase && holder->EquipmentSetConfig && DataManager::PlayerData) {
        const auto resolution = EquipmentSetResolver::Resolve(
            &*DataManager::PlayerData, holder->EquipmentDatabase.get(), holder->EquipmentSetConfig.get());
        for (const auto& entry : resolution->Entries()) {
            const EquipmentSetDefinition* definition = nullptr;
            if (entry.IsActive() && holder->EquipmentSetConfig->TryGet(entry.SetType(), definition) &&
                definition != nullptr && !definition->Icon.empty()) {
                shown = definition;
                break;
            }
        }
    }
    const EquipmentSetType shownType = shown ? shown->SetType : EquipmentSetType::None;
    // Compared before shownSetType_ is overwritten, so an open panel closes when the set changes
    // but stays open through a refresh that leaves the same set.
    if (shownType != shownSetType_) CloseSetBonusInfo();
    // Has to be stored before WriteSetBonusTexts, which finds its definition through this field.
    shownSetType_ = shownType;
    setBonusObject_->SetActive(shown != nullptr);
    if (setBonusIconImage_) setBonusIconImage_->SetSprite(shown ? shown->Icon : Sprite{});
    WriteSetBonusTexts();
}

// Between refreshes only the set's type is kept, never a pointer to its definition, so a language
// change can look it up without relying on an earlier lookup.
const EquipmentSetDefinition* UIHeroEquipmentLayer::shownSetDefinition() const {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const EquipmentSetDefinition* definition = nullptr;
    if (shownSetType_ == EquipmentSetType::None || !holder || !holder->EquipmentSetConfig ||
        !holder->EquipmentSetConfig->TryGet(shownSetType_, definition))
        return nullptr;
    return definition;
}

// Without a shown set both labels are emptied, so no text of the previous set remains.
void UIHeroEquipmentLayer::WriteSetBonusTexts() {
    const EquipmentSetDefinition* shown = shownSetDefinition();
    if (setBonusNameText_)
        setBonusNameText_->SetText(LocalisedOrEmpty(shown, &EquipmentSetDefinition::NameKey));
    if (setBonusDescriptionLabel_)
        setBonusDescriptionLabel_->SetText(
            LocalisedOrEmpty(shown, &EquipmentSetDefinition::BonusDescriptionKey));
}

// A failed lookup is not remembered, so it is repeated at each call until the component exists.
// Callers must handle null.
HeroEquipmentInventoryView* UIHeroEquipmentLayer::Inventory() {
    if (!heroEquipmentInventoryView)
        heroEquipmentInventoryView = gameObject()->GetComponent<HeroEquipmentInventoryView>();
    return heroEquipmentInventoryView.Get();
}

}  // namespace game
