/*
 * Shows one hero skill with a detail tab that its button opens and closes. Setup stores the skill,
 * draws the parts that are linked and leaves the tab closed; a language change then redraws the
 * name and description from the stored skill. The button and language listeners are held only
 * between OnEnable and OnDisable.
 */
#include "screens/hero/ui_hero_skill_item.h"

#include <utility>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_display_text.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

// Registering and unregistering both build their handler here, so the two name the same method and
// item.
ActionSealed<std::string>::Handler SkillItemLanguageHandler(UIHeroSkillItem* item) {
    return ActionSealed<std::string>::Handler::Bind<&UIHeroSkillItem::OnLanguageChanged>(item);
}

}  // namespace

std::string UIHeroSkillItem::FormatStatsText(const std::string& damage, const std::string& cooldown) {
    std::string text = "<color=#FFC800>";
    text += TextUtility::GetI2("stat_dmg");
    text += ": </color><color=#38E1FF>";
    text += damage;
    text += "</color>\n<color=#FFC800>";
    text += TextUtility::GetI2("cooldown");
    text += ": </color><color=#38E1FF>";
    text += cooldown;
    text += "</color>";
    return text;
}

// Uses the skill's own fields and fixed English labels, with numbers formatted to the same
// precision argument of 1.
std::string UIHeroSkillItem::FormatPlainDetail(const BaseAbilities& skill) {
    std::string text = skill.Name;
    text += "\nDamage: ";
    text += CompactNumberFormatter::Format(skill.BaseDamage(), 1);
    text += "\nCooldown: ";
    text += CompactNumberFormatter::Format(skill.SkillCoolDown, 1);
    text += "s";
    return text;
}

void UIHeroSkillItem::Setup(std::shared_ptr<const BaseAbilities> skill, bool locked,
                            OpenedCallback onOpened) {
    skill_ = std::move(skill);
    locked_ = locked;
    onOpened_ = std::move(onOpened);
    // A null skill is accepted: the icon name is then empty, and the plain detail text below is
    // too.
    const std::string icon = skill_ ? skill_->Icon : std::string();
    if (iconImage) iconImage->SetSprite(icon);
    if (lockOverlay) {
        lockOverlay->gameObject()->SetActive(locked);
        // The overlay covers the icon but takes no raycasts, so it doesn't catch presses meant for
        // the button and a locked skill can still be opened.
        lockOverlay->SetRaycastTarget(false);
    }
    if (detailIcon) detailIcon->SetSprite(icon);
    if (levelText) levelText->SetText(locked ? "Locked" : "Lv.1");
    DrawTexts();
    // The coloured stats text wins; the plain one is filled only when no stats text is linked.
    if (statsText) {
        std::string damage;
        std::string cooldown;
        SkillDisplayText::GetDamageAndCooldown(skill_.get(), nullptr, damage, cooldown);
        statsText->SetText(FormatStatsText(damage, cooldown));
    } else if (plainDetailText) {
        plainDetailText->SetText(skill_ ? FormatPlainDetail(*skill_) : std::string());
    }
    // An item set up again for another skill must not keep the earlier tab open.
    CloseDetailTab();
}

void UIHeroSkillItem::DrawTexts() {
    if (titleText) titleText->SetText(SkillDisplayText::GetName(skill_.get()));
    if (descriptionText) descriptionText->SetText(SkillDisplayText::GetDescription(skill_.get()));
}

// Doesn't call onOpened_, so the owner can use it inside that callback without starting another
// round.
void UIHeroSkillItem::CloseDetailTab() {
    tabOpen_ = false;
    if (detailTab) detailTab->SetActive(false);
}

void UIHeroSkillItem::ToggleDetailTab() {
    // Called before the flag flips. If the owner closes every tab here, this one included, the
    // flip below still opens it; in the reverse order it would end up closed.
    if (!tabOpen_ && onOpened_) onOpened_(*this);
    tabOpen_ = !tabOpen_;
    if (detailTab) detailTab->SetActive(tabOpen_);
}

void UIHeroSkillItem::OnLanguageChanged(std::string /*language*/) {
    DrawTexts();
}

void UIHeroSkillItem::OnEnable() {
    if (button) button->onClick().AddListener(engine::Action::Bind<&UIHeroSkillItem::ToggleDetailTab>(this));
    GameEventBus::OnLanguageChanged.Register(SkillItemLanguageHandler(this));
}

// Mirrors OnEnable, so switching the item off and on doesn't leave a second listener that would
// toggle the tab twice per press.
void UIHeroSkillItem::OnDisable() {
    if (button)
        button->onClick().RemoveListener(engine::Action::Bind<&UIHeroSkillItem::ToggleDetailTab>(this));
    GameEventBus::OnLanguageChanged.UnRegister(SkillItemLanguageHandler(this));
}

void UIHeroSkillItem::OnCloned(const engine::CloneMap& clones) {
    iconImage.Remap(clones);
    lockOverlay.Remap(clones);
    button.Remap(clones);
    detailTab.Remap(clones);
    detailIcon.Remap(clones);
    titleText.Remap(clones);
    descriptionText.Remap(clones);
    levelText.Remap(clones);
    statsText.Remap(clones);
    plainDetailText.Remap(clones);
}

}  // namespace game
