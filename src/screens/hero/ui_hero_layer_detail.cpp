/*
 * Draws the detail of one hero into fixed slots and reusable ladder rows. DrawDetail reads
 * ownership and mastery level once and hands them to the methods for each part, which hide
 * whatever the previous hero filled and this one does not. DrawMasteryLadder also picks the row to
 * focus, and ScrollLadderTo centres it, gliding just after an upgrade. DrawStats and
 * DrawUpgradeControls are also called alone on pet and language changes, so they must not count on
 * a DrawDetail right before them.
 */
#include <algorithm>
#include <string>

#include "config/hero_config.h"
#include "config/hero_mastery_config_so.h"
#include "config/presentation/hero_mastery_upgrade_visual_config_so.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tweener.h"
#include "engine/ui/layout_rebuilder.h"
#include "progression/hero_progression_service.h"
#include "screens/hero/hero_screen_texts.h"
#include "screens/hero/ui_hero_layer.h"
#include "shop/offer_popup_factory.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_database_so.h"

namespace game {
namespace {

// The default for interactable matters: showing the upgrade button again also lifts the block that
// UpgradeViewedHero put on it.
void ShowHeroScreenButton(engine::ObjectLink<engine::Button>& button, bool shown, bool interactable = true) {
    if (!button) return;
    button->gameObject()->SetActive(shown);
    button->SetInteractable(interactable);
}

// The step's icon: the unlocked skill's, else the kind's from the visual configuration, else its own.
Sprite MasteryStepIcon(const HeroMasteryLevelConfig& step, const HeroMasteryUpgradeVisualConfigSO* visuals) {
    Sprite icon;
    if (step.UpgradeType == HeroMasteryUpgradeType::UnlockSkill) {
        if (step.UnlockSkill) icon = step.UnlockSkill->Icon;
    } else if (visuals != nullptr) {
        if (const HeroMasteryUpgradeVisual* visual = visuals->TryGetVisual(step.UpgradeType))
            icon = visual->Icon;
    }
    // One fallback serves a skill without an icon, a missing configuration and a kind without a
    // visual.
    return icon.empty() ? step.Icon : icon;
}

}  // namespace

float UIHeroLayer::CenteredScrollPosition(float viewportHeight, float contentHeight, float contentTop,
                                          float rowCentre) {
    // With a viewport of 400, content of 1000, its top at 0 and a row centre at -500, this gives 1
    // - (500 - 200) / 600 = 0.5. A row near the top at -50 gives 1.25, clamped to 1, so the view
    // does not run past the edge.
    const float scrollable = contentHeight - viewportHeight;
    // Also keeps the division below away from zero and negative room.
    if (scrollable <= kLadderScrollEpsilon) return 1.0f;
    return std::clamp(1.0f - ((contentTop - rowCentre) - viewportHeight / 2.0f) / scrollable, 0.0f, 1.0f);
}

void UIHeroLayer::DrawDetail(const HeroConfig& hero) {
    const int heroId = hero.HeroID();
    const bool owned = HeroProgressionService::IsOwned(heroId);
    const int level = HeroProgressionService::GetMasteryLevel(heroId);
    // Remembered for OnProgressionChanged, which compares it with the current ownership to decide
    // on a redraw.
    viewedHeroOwned_ = owned;
    if (heroPortrait) heroPortrait->SetSprite(hero.UnlockedHeroIcon());
    if (heroName) heroName->SetText(TextUtility::GetI2(hero.HeroName()));
    // The shown level does not go below 1: a hero not owned and an owned one at level 0 both read
    // 1.
    const std::string levelText = TextUtility::GetI2Format("ui_hero_mastery", owned && level > 1 ? level : 1);
    for (auto* text : {&heroMasteryLevelTxt, &heroMasteryLevelText, &heroMasteryLevelOutlineText})
        if (*text) (*text)->SetText(levelText);
    DrawActionButtons(hero, owned);
    DrawStats(hero);
    DrawSkills(hero, owned);
    DrawMasteryLadder(hero, owned, level);
    DrawUpgradeControls(hero, owned);
}

void UIHeroLayer::DrawActionButtons(const HeroConfig& hero, bool owned) {
    const bool selected = owned && hero.IsPlayable() && DataManager::PlayerData &&
                          DataManager::PlayerData->SelectedHeroId == hero.HeroID();
    // Gem, pack and carnival do not exclude each other, so several of these buttons can show
    // together. The lock appears when a hero not owned offers none of them; an owned hero has
    // either the selected or the select button.
    const bool gem = !owned && hero.CanBuyWithGem();
    const bool pack = !owned && hero.CanUnlockWithPack();
    const bool carnival = !owned && hero.CanGoToCarnival();
    ShowHeroScreenButton(buyButton, gem);
    // A pack for which no popup exists keeps its button visible but not pressable.
    ShowHeroScreenButton(packButton, pack, OfferPopupFactory::Has(hero.UnlockPack()));
    ShowHeroScreenButton(carnivalButton, carnival);
    ShowHeroScreenButton(lockButton, !owned && !gem && !pack && !carnival);
    ShowHeroScreenButton(selectedButton, selected);
    // An owned hero that is not playable still shows the button, disabled.
    ShowHeroScreenButton(selectButton, owned && !selected, hero.IsPlayable());
    if (buyButtonText) buyButtonText->SetText(TextUtility::GetI2("buy"));
    if (buyButtonCostText) buyButtonCostText->SetText(std::to_string(hero.UnlockGemCost()));
}

void UIHeroLayer::DrawStats(const HeroConfig& hero) {
    for (auto& slot : statSlots)
        if (slot) slot->gameObject()->SetActive(false);
    const std::vector<hero_screen_texts::StatRow> rows =
        hero_screen_texts::StatRows(HeroProgressionService::GetPreviewStats(hero.HeroID()));
    // Rows and slots advance separately: a missing slot is stepped over without losing a row, and
    // rows beyond the last slot are dropped. Six rows over four usable slots lose the two critical
    // ones.
    size_t slot = 0;
    for (const hero_screen_texts::StatRow& row : rows) {
        while (slot < statSlots.size() && !statSlots[slot]) ++slot;
        if (slot >= statSlots.size()) break;
        const HeroMasteryUpgradeVisual* visual =
            masteryUpgradeVisualConfig ? masteryUpgradeVisualConfig->TryGetVisual(row.iconType) : nullptr;
        UIHeroStatItem& item = *statSlots[slot++].Get();
        item.gameObject()->SetActive(true);
        item.Setup(row.value, visual != nullptr ? visual->Icon : Sprite(), row.suffix, row.displayMultiplier);
    }
}

void UIHeroLayer::DrawSkills(const HeroConfig& hero, bool owned) {
    for (auto& slot : skillSlots)
        if (slot) slot->gameObject()->SetActive(false);
    size_t slot = 0;
    for (const auto& skill : hero.ExclusiveSkills()) {
        // An empty entry is skipped before a slot is taken, so it leaves no gap.
        if (!skill) continue;
        while (slot < skillSlots.size() && !skillSlots[slot]) ++slot;
        if (slot >= skillSlots.size()) break;
        UIHeroSkillItem& item = *skillSlots[slot++].Get();
        // Without ownership a skill is locked whatever the service would say about it.
        const bool locked = !owned || !HeroProgressionService::IsSkillUnlocked(
                                          hero.HeroID(), static_cast<int>(skill->SkillType));
        item.gameObject()->SetActive(true);
        // Keeps at most one detail open: the item that opens has the layer close the others.
        item.Setup(skill, locked, [this](UIHeroSkillItem& opened) { CloseSkillTabsExcept(&opened); });
    }
}

float UIHeroLayer::MasteryProgress(const HeroConfig& hero, int level) const {
    const HeroMasteryConfigSO* table = hero.MasteryConfig().get();
    if (table == nullptr) return 0.0f;
    // The range comes from the smallest and largest level, so the table need not be sorted. Levels
    // 1 to 5 put level 2 at (2 - 1) / (5 - 1) = 0.25.
    int lowest = 0;
    int highest = 0;
    bool any = false;
    for (const auto& step : table->MasteryLevels) {
        if (!step) continue;
        lowest = any ? std::min(lowest, step->MasterLevel) : step->MasterLevel;
        highest = any ? std::max(highest, step->MasterLevel) : step->MasterLevel;
        any = true;
    }
    // A single distinct level has no range to divide by, so the bar stays empty.
    if (!any || highest == lowest) return 0.0f;
    return std::clamp(static_cast<float>(level - lowest) / static_cast<float>(highest - lowest), 0.0f, 1.0f);
}

void UIHeroLayer::DrawMasteryLadder(const HeroConfig& hero, bool owned, int level) {
    // Empty steps are left out first, so that entry i always belongs to row i.
    std::vector<const HeroMasteryLevelConfig*> entries;
    if (const HeroMasteryConfigSO* table = hero.MasteryConfig().get())
        for (const auto& step : table->MasteryLevels)
            if (step) entries.push_back(step.get());
    // Rows are added when a longer table needs them and kept for later heroes. A copy without the
    // component is stored as an empty reference, so the count still grows and the loop ends.
    while (masteryItems_.size() < entries.size() && masteryRowTemplate && masteryContent) {
        engine::GameObject* copy =
            engine::Instantiate(*masteryRowTemplate->gameObject(), masteryContent->transform());
        masteryItems_.emplace_back(copy->GetComponent<UIHeroMasteryItem>());
    }
    int focus = -1;
    for (size_t i = 0; i < masteryItems_.size(); ++i) {
        if (!masteryItems_[i]) continue;
        // Rows left from a longer ladder are switched off here.
        masteryItems_[i]->gameObject()->SetActive(i < entries.size());
        if (i >= entries.size()) continue;
        const HeroMasteryLevelConfig& step = *entries[i];
        const bool upgraded = owned && level >= step.MasterLevel;
        masteryItems_[i]->Setup(step.MasterLevel, hero_screen_texts::MasteryEffectText(step),
                                MasteryStepIcon(step, masteryUpgradeVisualConfig.get()), upgraded);
        // Focuses the first step not reached yet: with levels 2, 3 and 4 at level 3, that is row
        // 2, counted from 0.
        if (focus < 0 && !upgraded) focus = static_cast<int>(i);
    }
    if (!owned) focus = 0;
    // A completed ladder focuses its last row. With no entries an owned hero gets -1, which
    // ScrollLadderTo turns away.
    if (focus < 0) focus = static_cast<int>(entries.size()) - 1;
    if (masteryProgressSlider) masteryProgressSlider->SetNormalizedValue(MasteryProgress(hero, level));
    ScrollLadderTo(focus);
}

void UIHeroLayer::ScrollLadderTo(int focusRow) {
    // An older glide would keep pulling the view towards its own target.
    ladderScrollTween_.Kill();
    const bool animate = animateNextMasteryScroll_;
    // Cleared before the checks below, so a request that cannot be met now does not animate some
    // later redraw.
    animateNextMasteryScroll_ = false;
    engine::ScrollRect* scroll = masteryScrollView.Get();
    // A negative focusRow wraps to a huge index here; the check that follows rejects it before the
    // index is used.
    const auto row = static_cast<size_t>(focusRow);
    if (scroll == nullptr || !masteryContent || focusRow < 0 || row >= masteryItems_.size() ||
        !masteryItems_[row])
        return;
    // The rows have just been switched on and filled, so their positions are out of date until the
    // layout is rebuilt, and the target would be computed from old ones.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*masteryContent.Get());
    // Remaining scroll inertia would carry the view away from the position set below.
    scroll->StopMovement();
    const auto* rowRect = masteryItems_[row]->gameObject()->GetComponent<engine::RectTransform>();
    const engine::RectTransform* viewport = scroll->viewport() != nullptr
                                                ? scroll->viewport()
                                                : scroll->gameObject()->GetComponent<engine::RectTransform>();
    float target = 1.0f;
    if (rowRect != nullptr && viewport != nullptr) {
        const engine::Rect content = masteryContent->rect();
        // The local position is that of the row's pivot; adding the rectangle's centre gives the
        // middle for any pivot.
        const float rowCentre = rowRect->transform()->localPosition().y + rowRect->rect().center().y;
        target = CenteredScrollPosition(viewport->rect().height, content.height, content.max().y, rowCentre);
    }
    const float current = scroll->verticalNormalizedPosition();
    // Ordinary redraws jump, and a view already within 0.001 of the target needs no tween.
    if (!animate || std::abs(current - target) <= kLadderScrollEpsilon) {
        scroll->SetVerticalNormalizedPosition(target);
        return;
    }
    // The tween outlasts this call, so its callbacks hold this reference and test it at each step
    // instead of using the local pointer.
    const engine::Ref<engine::ScrollRect> view(scroll);
    ladderScrollTween_ =
        engine::Tweener::To([view] { return view ? view->verticalNormalizedPosition() : 0.0f; },
                            [view](float value) {
                                if (view) view->SetVerticalNormalizedPosition(value);
                            },
                            target, kLadderScrollSeconds)
            .SetEase(engine::Ease::OutCubic)
            .SetLink(this);
}

void UIHeroLayer::DrawUpgradeControls(const HeroConfig& hero, bool owned) {
    // This branch sets every text and button it hides or locks, since the widgets may still show
    // an owned hero's values.
    if (!owned) {
        ShowHeroScreenButton(upgradeMasteryButton, false);
        ShowHeroScreenButton(upgradeMasteryLockButton, true);
        if (upgradeEconomy) upgradeEconomy->SetActive(false);
        if (upgradeMasteryButtonText) upgradeMasteryButtonText->SetText("");
        if (upgradeMasteryTitleText) upgradeMasteryTitleText->SetText(TextUtility::GetI2("upgrade"));
        return;
    }
    int nextLevel = 0;
    const HeroMasteryLevelConfig* next = nullptr;
    const bool hasNext = HeroProgressionService::TryGetNextMasteryLevel(hero.HeroID(), nextLevel, next);
    // hasNext is tested first because next stays null when no step is left.
    const bool ready = hasNext && DataManager::GetResourceAmount(ResourceTypes::Diamond) >= next->DiamondCost;
    // Pressable without the diamonds: the service then answers with the shortage text.
    ShowHeroScreenButton(upgradeMasteryButton, true);
    ShowHeroScreenButton(upgradeMasteryLockButton, false);
    // Colour and sprite tell whether the next step can be paid, not whether the button can be
    // pressed.
    if (upgradeMasteryTintImage)
        upgradeMasteryTintImage->SetColor(ready ? upgradeMasteryReadyColor : upgradeMasteryLockedColor);
    if (upgradeMasteryButton)
        if (auto* image = upgradeMasteryButton->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(ready ? upgradeMasteryReadySprite : upgradeMasteryLockedSprite);
    // At full mastery the cost disappears and the title changes, but the button stays pressable;
    // UpgradeViewedHero then answers with its refusal text.
    if (upgradeEconomy) upgradeEconomy->SetActive(hasNext);
    if (upgradeMasteryButtonText)
        upgradeMasteryButtonText->SetText(hasNext ? std::to_string(next->DiamondCost) : "");
    if (upgradeMasteryTitleText)
        upgradeMasteryTitleText->SetText(TextUtility::GetI2(hasNext ? "upgrade" : "mastery_complete"));
}

}  // namespace game
