#pragma once

#include <memory>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"
#include "ui/tooltip/tooltip_direction.h"

namespace game {

class AbilityRuntimeInstance;
class BaseAbilities;

// Put on any skill icon: a click opens the skill tooltip on the icon's `direction` side. Main thread only.
class UISkillTooltipTrigger : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    TooltipDirection direction = TooltipDirection::Up;
    // A fixed skill, or none until the icon's owner calls SetSkill.
    std::shared_ptr<const BaseAbilities> skill;

    // A change of skill hides a tooltip open at this icon.
    void SetSkill(const std::shared_ptr<const BaseAbilities>& newSkill, AbilityRuntimeInstance* runtime);

    void OnPointerClick(const engine::PointerEventData& event) override;
    void OnDisable() override;

private:
    engine::Ref<AbilityRuntimeInstance> runtime_;
};

}  // namespace game
