/*
 * Loads the shipped screen templates from the content directory and checks that the roguelike
 * popup comes out fully wired. It first looks at an instance, for its slots, their order and
 * binding, the buttons, labels and animation, and then at the library's own template, for the
 * links inside the stat and skill views. A renamed or moved node in the content would show up here
 * as an empty link.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/screen_templates.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle.h"
#include "screens/roguelike/ui_popup_rogue_like_layer.h"
#include "screens/roguelike/ui_skill_upgrade_item.h"
#include "screens/roguelike/ui_stat_upgrade_item.h"
#include "ui/widgets/animations/anim_show_popup.h"

namespace game {
namespace {

TEST(UIPopupRogueLikeLayerTemplateTest, TheShippedPopupFindsItsThreeSlotsViewsAndButtons) {
    engine::TestHost host;
    const std::shared_ptr<engine::TemplateLibrary> library =
        ScreenTemplates::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
    // Each ASSERT in this test guards a pointer or an index used further down, while an EXPECT
    // lets the remaining checks run.
    ASSERT_NE(library, nullptr);
    engine::GameObject* object =
        ScreenTemplates::InstantiateLayer(*library, LayerType::PopupRogueLikeLayer, nullptr);
    ASSERT_NE(object, nullptr);
    auto* popup = object->GetComponent<UIPopupRogueLikeLayer>();
    ASSERT_NE(popup, nullptr);

    ASSERT_EQ(popup->cardSlots.size(), 3u);
    // Starts far to the left so that the first slot passes; after that each x must be strictly
    // larger than the one before, so two slots at the same place fail too.
    float lastX = -1e9f;
    for (const CardSlotItem& slot : popup->cardSlots) {
        ASSERT_TRUE(slot.slotRoot && slot.slotRectTransform && slot.statUpgradeView && slot.skillUpgradeView);
        EXPECT_EQ(slot.slotRectTransform->gameObject()->name(), "Card");
        EXPECT_EQ(slot.statUpgradeView->Popup(), popup) << "bound to its slot";
        const float x = slot.slotRoot->GetComponent<engine::RectTransform>()->anchoredPosition().x;
        EXPECT_GT(x, lastX) << "slots in display order, left to right";
        lastX = x;
    }
    // The index given to a view follows the display order checked above, so the middle card
    // reports 1.
    EXPECT_EQ(popup->cardSlots[1].skillUpgradeView->SlotIndex(), 1);
    // The links are joined into one condition, so a failure says that some link is empty but not
    // which one.
    EXPECT_TRUE(popup->rewardedActionsGroup && popup->rerollButton && popup->claimAllButton &&
                popup->rerollAdsAmountText && popup->claimAllAdsAmountText && popup->rerollIconAds &&
                popup->rerollIconGem && popup->rerollAdsAmountRoot && popup->rerollGemCostText &&
                popup->claimAllAdsAmountRoot && popup->claimAllIconAds && popup->claimAllIconGem &&
                popup->claimAllGemCostText && popup->selectedCardsText && popup->roundText);
    ASSERT_TRUE(popup->popupShowAnimation);
    EXPECT_EQ(popup->popupShowAnimation->popIn.panelRect->gameObject()->name(), "Panel");
    EXPECT_EQ(popup->selectedCardsTerm, "select_card");
    EXPECT_EQ(popup->roundTerm, "round_card");

    // The views' links, as the template resolved them.
    const engine::GameObject* shipped = library->Find("PopupRogueLikeLayer");
    ASSERT_NE(shipped, nullptr);
    const std::vector<UIStatUpgradeItem*> statViews =
        shipped->GetComponentsInChildren<UIStatUpgradeItem>(true);
    const std::vector<UISkillUpgradeItem*> skillViews =
        shipped->GetComponentsInChildren<UISkillUpgradeItem>(true);
    ASSERT_EQ(statViews.size(), 3u);
    ASSERT_EQ(skillViews.size(), 3u);
    // Index i pairs the stat view and the skill view of one card, which holds as long as both
    // searches meet the cards in the same order; the shared parent checked at the end of the loop
    // confirms it.
    for (size_t i = 0; i < 3; ++i) {
        const UIStatUpgradeItem& stat = *statViews[i];
        EXPECT_TRUE(stat.iconDes && stat.rarityType && stat.statsType && stat.description && stat.iconStat &&
                    stat.stat_Old && stat.stat_New && stat.selectBtn && stat.background &&
                    stat.rarityBackground && stat.starVfx);
        EXPECT_EQ(stat.selectBtn->gameObject(), stat.gameObject()) << "the select button is the view's node";
        const UISkillUpgradeItem& skill = *skillViews[i];
        EXPECT_TRUE(skill.iconDes && skill.rarityType && skill.skillName && skill.description &&
                    skill.selectBtn && skill.background && skill.rarityBackground && skill.starVfx &&
                    skill.newSkillStatsContainer && skill.baseDamageText && skill.baseCooldownText &&
                    skill.upgradeStatsContainer && skill.statIcon && skill.statNameText && skill.stat_Old &&
                    skill.stat_New);
        EXPECT_FALSE(skill.gameObject()->activeSelf()) << "the stat view shows first";
        // The two parts of the star effect are looked up by name, so renaming them in the content
        // breaks this check even if the effect looks the same.
        EXPECT_NE(skill.starVfx->transform()->FindDescendant("Fx_Star"), nullptr);
        EXPECT_NE(skill.starVfx->transform()->FindDescendant("Fx_Circle_Blur"), nullptr);
        EXPECT_EQ(stat.gameObject()->transform()->parent(), skill.gameObject()->transform()->parent())
            << "both views on one card";
    }
}

}  // namespace
}  // namespace game
