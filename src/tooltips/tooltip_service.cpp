/*
 * Keeps one live skill tooltip and one live growth tooltip and routes show and hide requests to
 * them. A show request finds the parent that belongs to the target, gets the held instance through
 * the shared Resolve template, and passes the content on to the tooltip's own Show. Hiding and the
 * two getters read the held references directly, so they do not create an instance.
 */
#include "tooltips/tooltip_service.h"

#include "config/config_holder.h"
#include "engine/object.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "skills/framework/base_abilities.h"
#include "tooltips/growth_tooltip_data.h"
#include "tooltips/ui_growth_tooltip.h"
#include "tooltips/ui_skill_tooltip.h"
#include "ui/layers/layer_base.h"

namespace game {
namespace {

struct Instances {
    engine::Ref<UISkillTooltip> skill;
    engine::Ref<UIGrowthTooltip> growth;
};

// The pair is built on the first call, so it is ready even when static initialisation in another
// source file gets here first.
Instances& Held() {
    static Instances instances;
    return instances;
}

// A reset leaves both references empty, so the next show request starts from the template again.
const engine::StaticResetRegistration kTooltipServiceReset{"TooltipService", [] { Held() = {}; }};

// The nearest screen above the target, else the root canvas above it; nullptr when neither exists.
engine::Transform* ResolveParent(const engine::RectTransform& target) {
    const engine::GameObject* object = target.gameObject();
    // A layer at any height wins, even when a canvas sits closer to the target; canvases are
    // searched only when no layer is found.
    if (const LayerBase* layer = object->GetComponentInParent<LayerBase>(true)) return layer->transform();
    if (const engine::Canvas* canvas = object->GetComponentInParent<engine::Canvas>(true)) {
        // A nested canvas is swapped for its root, so targets in different nested canvases of one
        // root share the same parent.
        if (const engine::Canvas* root = canvas->rootCanvas()) return root->transform();
    }
    return nullptr;
}

// The held instance under the target's screen, made from the template on first use; nullptr when the
// target has no screen or there is no template.
template <class Tooltip>
Tooltip* Resolve(engine::Ref<Tooltip>& held, const engine::Ref<Tooltip>& (*templateOf)(const ConfigHolder&),
                 const engine::RectTransform& target) {
    engine::Transform* parent = ResolveParent(target);
    // Checked before anything is copied, so a target without a screen creates no instance and
    // leaves the held one where it is.
    if (parent == nullptr) return nullptr;
    // True on first use and again after the held instance has been destroyed along with its
    // screen.
    if (!held) {
        const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
        const Tooltip* original = holder ? templateOf(*holder).Get() : nullptr;
        if (original == nullptr) return nullptr;
        held = engine::Instantiate(*original, parent);
        return held.Get();
    }
    // Repeated requests on the same screen skip the move; only a change of screen touches the
    // hierarchy.
    if (held->transform()->parent() != parent) held->transform()->SetParent(parent, false);
    return held.Get();
}

// Passed to Resolve as the field selector, so one function serves both kinds. The result refers
// into holder and must not outlive it.
const engine::Ref<UISkillTooltip>& SkillTemplate(const ConfigHolder& holder) {
    return holder.SkillTooltipTemplate;
}

const engine::Ref<UIGrowthTooltip>& GrowthTemplate(const ConfigHolder& holder) {
    return holder.GrowthTooltipTemplate;
}

}  // namespace

void TooltipService::ShowSkill(const std::shared_ptr<const BaseAbilities>& skill,
                               engine::RectTransform* target, TooltipDirection direction,
                               AbilityRuntimeInstance* runtime,
                               const std::vector<TooltipStatLine>* extraLines) {
    // The target is dereferenced on the next line, so it has to be checked first. A rejected
    // request leaves a tooltip that is already open as it was.
    if (!skill || target == nullptr) return;
    if (UISkillTooltip* tooltip = Resolve(Held().skill, &SkillTemplate, *target))
        tooltip->Show(skill, runtime, target, direction, extraLines);
}

void TooltipService::ShowGrowth(const RewardItem* reward, engine::RectTransform* target,
                                TooltipDirection direction) {
    if (reward == nullptr) return;
    // The target is not checked here; the overload does that after the data has been built.
    ShowGrowth(GrowthTooltipData::FromReward(*reward), target, direction);
}

void TooltipService::ShowGrowth(const GrowthTooltipData& data, engine::RectTransform* target,
                                TooltipDirection direction) {
    if (target == nullptr) return;
    if (UIGrowthTooltip* tooltip = Resolve(Held().growth, &GrowthTemplate, *target))
        tooltip->Show(data, target, direction);
}

void TooltipService::Hide() {
    if (UISkillTooltip* skill = Held().skill.Get()) skill->Hide();
    if (UIGrowthTooltip* growth = Held().growth.Get()) growth->Hide();
}

void TooltipService::HideIfShowingFor(const engine::RectTransform* target) {
    // The two kinds are tested separately because showing one does not hide the other, so both can
    // be open at the same target.
    if (UISkillTooltip* skill = Held().skill.Get(); skill != nullptr && skill->IsShowingFor(target))
        skill->Hide();
    if (UIGrowthTooltip* growth = Held().growth.Get(); growth != nullptr && growth->IsShowingFor(target))
        growth->Hide();
}

UISkillTooltip* TooltipService::SkillTooltip() {
    return Held().skill.Get();
}

UIGrowthTooltip* TooltipService::GrowthTooltip() {
    return Held().growth.Get();
}

}  // namespace game
