#pragma once

#include <cstdint>
#include <memory>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/tooltip/tooltip_direction.h"

namespace game {

class AbilityRuntimeInstance;
class BaseAbilities;
struct AbilitySlotViewData;

// One slot of the ability bar: a skill's icon, the cooldown overlay and seconds left, the lock marker.
// Locked, free (unlocked, no skill) or bound (drawing a skill). Every missing part is skipped. Tapping
// an unlocked slot with a skill opens the skill tooltip at the slot. Main thread only.
class UIAbilitySlot : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Image> iconImage;
    // Drawn with a fill amount: the fraction of the cooldown left.
    engine::ObjectLink<engine::Image> cooldownOverlay;
    engine::ObjectLink<engine::Text> cooldownText;
    engine::ObjectLink<engine::GameObject> lockGO;
    // Shown while a skill is attached.
    engine::ObjectLink<engine::GameObject> skillAttachmentGO;
    engine::ObjectLink<engine::Button> tooltipButton;
    TooltipDirection tooltipDirection = TooltipDirection::Up;
    // Unset: the slot's own rectangle.
    engine::ObjectLink<engine::RectTransform> tooltipTarget;

    template <class V>
    static void Describe(V& v, UIAbilitySlot& s) {
        v.Member("iconImage", s.iconImage);
        v.Member("cooldownOverlay", s.cooldownOverlay);
        v.Member("cooldownText", s.cooldownText);
        v.Member("lockGO", s.lockGO);
        v.Member("skillAttachmentGO", s.skillAttachmentGO);
        v.Member("tooltipButton", s.tooltipButton);
        v.Member("tooltipDirection", s.tooltipDirection);
        v.Member("tooltipTarget", s.tooltipTarget);
    }

    bool IsLocked() const { return locked_; }
    engine::RectTransform* TooltipTarget() const;
    // Locking hides the whole cooldown display at once; unlocking shows nothing until the next Refresh.
    void SetLocked(bool locked);
    // Draws the view; a locked slot only re-applies its lock.
    void Refresh(const AbilitySlotViewData& view);
    // A change of skill hides a tooltip open at this slot.
    void SetTooltipSkill(const std::shared_ptr<BaseAbilities>& skill, AbilityRuntimeInstance* runtime);
    const std::shared_ptr<BaseAbilities>& TooltipSkill() const { return tooltipSkill_; }
    void Clear();
    void ShowTooltip();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void DrawCooldownText(float remaining);
    void HideCooldownText();
    void HideSkillParts();

    std::shared_ptr<BaseAbilities> tooltipSkill_;
    engine::Ref<AbilityRuntimeInstance> tooltipRuntime_;
    bool locked_ = false;
    // The cooldown text shown, by the pair it was built from: rebuilt only when the pair changes.
    bool textCacheValid_ = false;
    bool textCacheInfinite_ = false;
    int64_t textCacheScaled_ = 0;
};

}  // namespace game
