#pragma once

#include <memory>
#include <vector>

#include "tooltips/tooltip_stat_line.h"
#include "ui/tooltip/tooltip_direction.h"

namespace engine {
class RectTransform;
}

namespace game {

class AbilityRuntimeInstance;
class BaseAbilities;
class UIGrowthTooltip;
class UISkillTooltip;
struct GrowthTooltipData;
struct RewardItem;

// The one skill tooltip and the one growth tooltip of the whole game, made from the configuration
// holder's templates on first use and moved under the screen of whatever they are shown for. Each is held
// by a checked reference: it dies with its screen, and the next request makes a new one. Main thread only.
class TooltipService {
public:
    TooltipService() = delete;

    // Nothing without a skill or a target.
    static void ShowSkill(const std::shared_ptr<const BaseAbilities>& skill, engine::RectTransform* target,
                          TooltipDirection direction, AbilityRuntimeInstance* runtime,
                          const std::vector<TooltipStatLine>* extraLines);
    // Nothing without a reward.
    static void ShowGrowth(const RewardItem* reward, engine::RectTransform* target,
                           TooltipDirection direction);
    // Nothing without a target.
    static void ShowGrowth(const GrowthTooltipData& data, engine::RectTransform* target,
                           TooltipDirection direction);
    static void Hide();
    // Hides each tooltip showing for exactly that target.
    static void HideIfShowingFor(const engine::RectTransform* target);

    // The live instances, or nullptr.
    static UISkillTooltip* SkillTooltip();
    static UIGrowthTooltip* GrowthTooltip();
};

}  // namespace game
