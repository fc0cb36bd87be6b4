#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "tooltips/tooltip_stat_line.h"
#include "ui/tooltip/tooltip_direction.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class AbilityRuntimeInstance;
class BaseAbilities;
class UITooltip;
class UITooltipStatRow;

// A skill's name and one row per stat (damage, cooldown, then the caller's extra lines) in a tooltip
// box. Rows are made from rowPrefab only when more are needed than ever before, and reused. It re-fills
// and re-shows itself at the same target when the language changes. Main thread only.
class UISkillTooltip : public engine::Behaviour {
public:
    // Unset: the box on the same object.
    engine::Ref<UITooltip> tooltip;
    engine::Ref<engine::Text> titleText;
    engine::Ref<UITooltipStatRow> rowPrefab;
    // Lays the rows out.
    engine::Ref<engine::RectTransform> rowContainer;
    std::vector<TooltipStatIcon> statIcons{
        {TooltipStatType::Damage, {}}, {TooltipStatType::Cooldown, {}}, {TooltipStatType::Count, {}}};

    // Nothing without a skill, a target or a box.
    void Show(const std::shared_ptr<const BaseAbilities>& skill, AbilityRuntimeInstance* runtime,
              engine::RectTransform* target, TooltipDirection direction,
              const std::vector<TooltipStatLine>* extraLines);
    void Hide();
    bool IsShowingFor(const engine::RectTransform* target) const;
    UITooltip* Tooltip() const { return tooltip.Get(); }
    // The rows made so far (the first of them show the current lines).
    const std::vector<engine::Ref<UITooltipStatRow>>& Rows() const { return rows_; }

    void Reset();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void Fill();
    void ShowRows();
    Sprite GetIcon(TooltipStatType type) const;
    void OnLanguageChanged(std::string language);

    std::vector<engine::Ref<UITooltipStatRow>> rows_;
    std::vector<TooltipStatLine> lines_;
    std::vector<TooltipStatLine> extraLines_;
    std::shared_ptr<const BaseAbilities> skill_;
    engine::Ref<AbilityRuntimeInstance> runtime_;
};

}  // namespace game
