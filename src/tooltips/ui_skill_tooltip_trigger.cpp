/*
 * Connects an icon to TooltipService, using the icon's own rect as the target both to open the
 * tooltip and to close it.
 */
#include "tooltips/ui_skill_tooltip_trigger.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "skills/framework/ability_runtime_instance.h"
#include "tooltips/tooltip_service.h"

namespace game {
namespace {

engine::RectTransform* OwnRect(const engine::Component& component) {
    return component.gameObject()->GetComponent<engine::RectTransform>();
}

}  // namespace

void UISkillTooltipTrigger::SetSkill(const std::shared_ptr<const BaseAbilities>& newSkill,
                                     AbilityRuntimeInstance* runtime) {
    // Compared before the assignment, which would make both sides equal. A new runtime for the
    // same skill leaves an open tooltip up.
    const bool changed = newSkill != skill;
    skill = newSkill;
    runtime_ = runtime;
    if (changed) TooltipService::HideIfShowingFor(OwnRect(*this));
}

void UISkillTooltipTrigger::OnPointerClick(const engine::PointerEventData& /*event*/) {
    if (skill) TooltipService::ShowSkill(skill, OwnRect(*this), direction, runtime_.Get(), nullptr);
}

void UISkillTooltipTrigger::OnDisable() {
    TooltipService::HideIfShowingFor(OwnRect(*this));
}

}  // namespace game
