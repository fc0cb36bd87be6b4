/*
 * Builds the ability bar's object tree and hands its parts to the slot and controller components.
 * BuildAbilityBar makes the root, BuildSlot fills one slot at a time, and both create their
 * objects through Child, which gives each a RectTransform.
 */
#include "skills/framework/ability_bar_template.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "skills/framework/ui_ability_hud_controller.h"
#include "skills/framework/ui_ability_slot.h"

namespace game {
namespace {

constexpr int kSlotCount = 3;
constexpr float kSlotSize = 120;
constexpr float kSlotSpacing = 24;

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->SetParent(&parent, false);
    // Added to every object made here, which is why the callers use GetComponent for the
    // RectTransform without a null check.
    child->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    return child;
}

engine::Image* ImageChild(engine::GameObject& parent, const std::string& name, const std::string& sprite) {
    auto* image = Child(parent, name, {kSlotSize, kSlotSize})->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    return image;
}

UIAbilitySlot* BuildSlot(engine::GameObject& bar, int index) {
    engine::GameObject* object =
        Child(bar, "AbilitySlot" + std::to_string(index + 1), {kSlotSize, kSlotSize});
    // Centres the row: indices 0, 1 and 2 give -144, 0 and 144. The integer division is exact only
    // for an odd slot count; with an even one the row would sit half a step off centre.
    const float offset = static_cast<float>(index - (kSlotCount - 1) / 2) * (kSlotSize + kSlotSpacing);
    object->GetComponent<engine::RectTransform>()->SetAnchoredPosition({offset, 0});
    object->AddComponent<engine::Image>()->SetSprite("UI/AbilityBar/SlotBackground");
    auto* slot = object->AddComponent<UIAbilitySlot>();
    slot->tooltipButton = object->AddComponent<engine::Button>();
    slot->iconImage = ImageChild(*object, "Icon", "");
    auto* overlay = ImageChild(*object, "CooldownOverlay", "UI/AbilityBar/CooldownOverlay");
    overlay->SetType(engine::ImageType::Filled);
    overlay->SetFillMethod(engine::FillMethod::Radial360);
    slot->cooldownOverlay = overlay;
    auto* text = Child(*object, "CooldownText", {kSlotSize, 48})->AddComponent<engine::Text>();
    text->SetFontSize(36);
    slot->cooldownText = text;
    slot->skillAttachmentGO = ImageChild(*object, "Attachment", "UI/AbilityBar/SlotFrame")->gameObject();
    slot->lockGO = ImageChild(*object, "Lock", "UI/AbilityBar/Lock")->gameObject();
    slot->tooltipDirection = TooltipDirection::Up;
    return slot;
}

}  // namespace

UIAbilityHUDController* BuildAbilityBar(engine::GameObject& parent) {
    // The width counts one spacing per slot, 3 × 144 = 432, while the slots and the gaps between
    // them take 408.
    engine::GameObject* bar =
        Child(parent, "AbilityBar", {kSlotCount * (kSlotSize + kSlotSpacing), kSlotSize});
    // Asleep while it is put together: the parts wake with their references set.
    bar->SetActive(false);
    auto* rect = bar->GetComponent<engine::RectTransform>();
    // Equal minimum and maximum anchors pin the bar to one point, so its size delta is its real
    // size and does not stretch with the parent.
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetAnchoredPosition({0, 260});
    auto* controller = bar->AddComponent<UIAbilityHUDController>();
    // Slots are added in index order, so the controller's list runs from left to right.
    for (int i = 0; i < kSlotCount; ++i) controller->slots.emplace_back(BuildSlot(*bar, i));
    bar->SetActive(true);
    return controller;
}

}  // namespace game
