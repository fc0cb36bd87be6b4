/*
 * Draws one skill slot and opens its tooltip. The bar sets the lock first and then passes view
 * data to Refresh, which shows the icon and cooldown, or falls back to the locked or empty look.
 * The lock flag wins over any view until SetLocked(false). The cooldown text is cached by its
 * rounded value, so code that hides the text or may leave it stale has to drop the cache too.
 */
#include "skills/framework/ui_ability_slot.h"

#include <cmath>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/ability_slot_view_data.h"
#include "skills/framework/base_abilities.h"
#include "tooltips/tooltip_service.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

// Used for both the text and its cache key; with differing precision the text could go stale or be
// rebuilt for nothing.
constexpr int32_t kCooldownDecimals = 1;

void SetObjectActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

template <class Part>
void SetPartActive(const engine::ObjectLink<Part>& part, bool active) {
    if (Part* live = part.Get()) live->gameObject()->SetActive(active);
}

// The compact one-decimal text of the seconds left, then "s"; short enough to stay in the string's own room,
// so a frame that changes it allocates nothing.
std::string CooldownText(float remaining) {
    std::string text;
    CompactNumberFormatter::AppendFormatted(text, remaining, kCooldownDecimals);
    text.push_back('s');
    return text;
}

}  // namespace

// Showing and hiding a tooltip both go through this rectangle, since the service finds the tooltip
// to hide by its target.
engine::RectTransform* UIAbilitySlot::TooltipTarget() const {
    if (engine::RectTransform* target = tooltipTarget.Get()) return target;
    return gameObject()->GetComponent<engine::RectTransform>();
}

// The bar calls this on each run update, so repeating the same state must change nothing. The
// tooltip skill is kept while locked, but ShowTooltip refuses to open it.
void UIAbilitySlot::SetLocked(bool locked) {
    locked_ = locked;
    SetObjectActive(lockGO.Get(), locked);
    if (!locked) return;
    textCacheValid_ = false;
    if (engine::Image* icon = iconImage.Get()) icon->SetEnabled(false);
    HideSkillParts();
}

void UIAbilitySlot::Refresh(const AbilitySlotViewData& view) {
    if (locked_) {
        SetLocked(true);
        return;
    }
    SetObjectActive(lockGO.Get(), false);
    if (!view.HasAbility) {
        Clear();
        return;
    }
    gameObject()->SetActive(true);
    SetObjectActive(skillAttachmentGO.Get(), true);
    if (engine::Image* icon = iconImage.Get()) {
        const bool hasIcon = !view.Icon.empty();
        // Refresh runs on each run update for a bound slot, so the sprite is set just when it
        // differs.
        if (icon->sprite() != view.Icon) icon->SetSprite(view.Icon);
        // Clear and SetLocked disable the image component, so it has to be enabled again even when
        // the sprite is unchanged.
        icon->SetEnabled(hasIcon);
        icon->gameObject()->SetActive(hasIcon);
    }
    if (engine::Image* overlay = cooldownOverlay.Get()) {
        // A percent of 0.25 fills a quarter of the overlay; at 0 or below the overlay is hidden.
        const bool cooling = view.CooldownPercent > 0;
        overlay->gameObject()->SetActive(cooling);
        if (cooling) overlay->SetFillAmount(view.CooldownPercent);
    }
    if (view.CooldownRemaining > 0)
        DrawCooldownText(view.CooldownRemaining);
    else
        HideCooldownText();
}

void UIAbilitySlot::DrawCooldownText(float remaining) {
    engine::Text* text = cooldownText.Get();
    if (text == nullptr) return;
    text->gameObject()->SetActive(true);
    const bool infinite = std::isinf(remaining);
    // Saturates for values beyond the 64-bit range, so a huge cooldown compares like any other.
    const int64_t scaled = CompactNumberFormatter::RoundToScaledInteger(remaining, kCooldownDecimals);
    // With one decimal, 3.21 and 3.24 both scale to 32, so the second leaves the text alone. The
    // infinite flag is compared separately because a saturated finite value could share the
    // integer of an infinite one.
    if (textCacheValid_ && textCacheInfinite_ == infinite && textCacheScaled_ == scaled) return;
    text->SetText(CooldownText(remaining));
    textCacheValid_ = true;
    textCacheInfinite_ = infinite;
    textCacheScaled_ = scaled;
}

void UIAbilitySlot::HideCooldownText() {
    SetPartActive(cooldownText, false);
    textCacheValid_ = false;
}

// Leaves the text cache alone; both callers, SetLocked and Clear, drop it themselves.
void UIAbilitySlot::HideSkillParts() {
    SetPartActive(cooldownOverlay, false);
    SetPartActive(cooldownText, false);
    SetObjectActive(skillAttachmentGO.Get(), false);
}

void UIAbilitySlot::SetTooltipSkill(const std::shared_ptr<BaseAbilities>& skill,
                                    AbilityRuntimeInstance* runtime) {
    // Must run before the new skill is stored. A new runtime for the same skill leaves an open
    // tooltip up, which matters as the bar calls this on each run update.
    if (skill != tooltipSkill_) TooltipService::HideIfShowingFor(TooltipTarget());
    tooltipSkill_ = skill;
    tooltipRuntime_ = runtime;
}

// Empties the slot but leaves the lock marker and flag as they are. With the tooltip skill gone, a
// tap does nothing.
void UIAbilitySlot::Clear() {
    textCacheValid_ = false;
    SetTooltipSkill(nullptr, nullptr);
    if (engine::Image* icon = iconImage.Get()) icon->SetEnabled(false);
    HideSkillParts();
}

void UIAbilitySlot::ShowTooltip() {
    if (locked_ || !tooltipSkill_) return;
    // The runtime is held by a weak reference, so the slot does not keep a released instance
    // alive; the tooltip then gets a null runtime.
    TooltipService::ShowSkill(tooltipSkill_, TooltipTarget(), tooltipDirection, tooltipRuntime_.Get(),
                              nullptr);
}

void UIAbilitySlot::Awake() {
    if (engine::Button* button = tooltipButton.Get())
        button->onClick().AddListener(engine::Delegate<>::Bind<&UIAbilitySlot::ShowTooltip>(this));
}

void UIAbilitySlot::OnEnable() {
    textCacheValid_ = false;
}

void UIAbilitySlot::OnDisable() {
    TooltipService::HideIfShowingFor(TooltipTarget());
}

// Takes off the listener added in Awake, so that the button, which may outlive the slot, does not
// call into it.
void UIAbilitySlot::OnDestroy() {
    if (engine::Button* button = tooltipButton.Get())
        button->onClick().RemoveListener(engine::Delegate<>::Bind<&UIAbilitySlot::ShowTooltip>(this));
}

// Points the clone at its own parts; otherwise it would draw into the source slot's image and
// text.
void UIAbilitySlot::OnCloned(const engine::CloneMap& clones) {
    iconImage.Remap(clones);
    cooldownOverlay.Remap(clones);
    cooldownText.Remap(clones);
    lockGO.Remap(clones);
    skillAttachmentGO.Remap(clones);
    tooltipButton.Remap(clones);
    tooltipTarget.Remap(clones);
}

}  // namespace game
