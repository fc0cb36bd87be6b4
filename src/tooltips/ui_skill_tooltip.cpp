/*
 * Turns a skill into a title and a list of stat lines, and shows those lines in a pool of reusable
 * row objects. Show stores the request, Fill rebuilds the lines, ShowRows maps them onto rows, and
 * the box is shown last. A language change repeats this from the stored request, so the caller
 * need not ask again.
 */
#include "tooltips/ui_skill_tooltip.h"

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_display_text.h"
#include "tooltips/ui_tooltip_stat_row.h"
#include "ui/tooltip/ui_tooltip.h"

namespace game {

void UISkillTooltip::Show(const std::shared_ptr<const BaseAbilities>& skill, AbilityRuntimeInstance* runtime,
                          engine::RectTransform* target, TooltipDirection direction,
                          const std::vector<TooltipStatLine>* extraLines) {
    UITooltip* box = tooltip.Get();
    if (!skill || target == nullptr || box == nullptr) return;
    skill_ = skill;
    // The shared pointer keeps the skill alive, while the runtime is only referenced and is looked
    // up again at each fill.
    runtime_ = runtime;
    // Cleared first, so a request without extra lines does not inherit those of the previous
    // skill. The copy lets the caller's vector go after the call.
    extraLines_.clear();
    if (extraLines != nullptr) extraLines_ = *extraLines;
    Fill();
    box->Show(target, direction);
}

void UISkillTooltip::Hide() {
    if (UITooltip* box = tooltip.Get()) box->Hide();
}

bool UISkillTooltip::IsShowingFor(const engine::RectTransform* target) const {
    const UITooltip* box = tooltip.Get();
    return box != nullptr && box->IsShowing() && box->Target() == target;
}

void UISkillTooltip::Fill() {
    if (!skill_) return;
    if (engine::Text* title = titleText.Get()) title->SetText(SkillDisplayText::GetName(skill_.get()));
    std::string damage;
    std::string cooldown;
    SkillDisplayText::GetDamageAndCooldown(skill_.get(), runtime_.Get(), damage, cooldown);
    lines_.clear();
    // The label and value are joined with a colon: a label "Damage" and a value "12" give "Damage:
    // 12".
    lines_.emplace_back(TooltipStatType::Damage, TextUtility::GetI2("stat_dmg").append(": ").append(damage));
    lines_.emplace_back(TooltipStatType::Cooldown,
                        TextUtility::GetI2("cooldown").append(": ").append(cooldown));
    // Extra lines are added as the caller wrote them; a language change rebuilds only the title
    // and the two lines above.
    lines_.insert(lines_.end(), extraLines_.begin(), extraLines_.end());
    ShowRows();
}

void UISkillTooltip::ShowRows() {
    const UITooltipStatRow* prefab = rowPrefab.Get();
    engine::RectTransform* container = rowContainer.Get();
    if (prefab == nullptr || container == nullptr) return;
    // Line i goes to row i, and the pool grows only when it is too short: with 2 rows and 4 lines,
    // two more are made.
    for (size_t i = 0; i < lines_.size(); ++i) {
        while (rows_.size() <= i) rows_.emplace_back(engine::Instantiate(*prefab, container->transform()));
        UITooltipStatRow* row = rows_[i].Get();
        if (row == nullptr) continue;
        // Needed for new rows, whose template is inactive, and for rows hidden by an earlier,
        // shorter list.
        row->gameObject()->SetActive(true);
        row->Set(GetIcon(lines_[i].Type), lines_[i].Text);
    }
    // Surplus rows are hidden and kept: after 4 lines, a list of 2 turns off rows 2 and 3.
    for (size_t i = lines_.size(); i < rows_.size(); ++i) {
        if (UITooltipStatRow* row = rows_[i].Get()) row->gameObject()->SetActive(false);
    }
}

Sprite UISkillTooltip::GetIcon(TooltipStatType type) const {
    if (type == TooltipStatType::None) return {};
    for (const TooltipStatIcon& entry : statIcons) {
        // The first matching entry wins; a type without an entry gets an empty sprite.
        if (entry.Type == type) return entry.Icon;
    }
    return {};
}

void UISkillTooltip::OnLanguageChanged(std::string /*language*/) {
    UITooltip* box = tooltip.Get();
    if (box == nullptr || !box->IsShowing()) return;
    Fill();
    box->Show(box->Target(), box->CurrentDirection);
}

void UISkillTooltip::Reset() {
    if (!tooltip) tooltip = gameObject()->GetComponent<UITooltip>();
}

void UISkillTooltip::Awake() {
    Reset();
}

void UISkillTooltip::OnEnable() {
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&UISkillTooltip::OnLanguageChanged>(this));
}

void UISkillTooltip::OnDisable() {
    // Needs the same binding as OnEnable, since removal goes by the handler's hash.
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&UISkillTooltip::OnLanguageChanged>(this));
}

void UISkillTooltip::OnCloned(const engine::CloneMap& clones) {
    tooltip = clones.Remap(tooltip);
    titleText = clones.Remap(titleText);
    rowPrefab = clones.Remap(rowPrefab);
    rowContainer = clones.Remap(rowContainer);
    // Rows already made are remapped as well, so a copy does not write into the rows of its
    // source.
    for (engine::Ref<UITooltipStatRow>& row : rows_) row = clones.Remap(row);
}

}  // namespace game
