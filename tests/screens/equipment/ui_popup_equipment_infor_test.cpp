/*
 * Builds the equipment details popup from bare child objects over a small set of configured items,
 * then reads back its texts, colours and button states. Test data is written straight into the
 * player record: an item is owned, perhaps put in a slot, and its owner id is handed to the popup.
 * Such direct writes do not redraw the popup, so a later change needs a Refresh or a new opening.
 * Presses on the popup's buttons go through the mutation dispatcher, whose Committed event the
 * fixture counts to tell a real change from a press without effect.
 */
#include "screens/equipment/ui_popup_equipment_infor.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/equipment_config_so.h"
#include "config/equipment_progression_config_so.h"
#include "config/equipment_set_config_so.h"
#include "core/text/text_utility.h"
#include "data/economy/economy_fixture.h"
#include "engine/ui/rect_transform.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "equipment/equipment_run_state.h"
#include "equipment/stats_type.h"
#include "run/equipment/equipment_run_snapshot.h"
#include "support/equipment_loadout.h"

namespace game {
namespace {

engine::GameObject* InfoChild(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->SetParent(parent, false);
    child->AddComponent<engine::RectTransform>();
    return child;
}

// Returns an optional because the entries of StatBonuses are optional. The first entry of an item
// is its main stat and those after it fill the sub-stat rows.
std::optional<EquipmentStatBonus> Line(StatsType type, float value) {
    return EquipmentStatBonus{.StatsType = type, .BonusValue = value};
}

// Head item 1 (damage 100, four sub-stats, Undying), ring item 2 (attack rate 0.5) and head item 3 of a set
// without a definition; slots at level 1 of 20, each step costing 150 Ruby; Undying needs 4 pieces.
class UIPopupEquipmentInforTest : public testing::EconomyTest {
protected:
    UIPopupEquipmentInforTest() {
        ConfigHolder& holder = HolderWithEquipment({});
        // Damage 100 is the main stat. The other four, 5, 2.5, 0.125 and 1, go to rows 0 to 3 and
        // leave row 4 hidden.
        holder.EquipmentDatabase->equipmentConfigs.push_back(
            std::make_shared<EquipmentConfigSO>(EquipmentConfigSO{
                .Id = 1,
                .EquipmentType = EquipmentType::HeadArmor,
                .SetType = EquipmentSetType::Undying,
                .StatBonuses = {Line(StatsType::DamagePunch, 100), Line(StatsType::Health, 5),
                                Line(StatsType::CriticalChange, 2.5f), Line(StatsType::GoldMul, 0.125f),
                                Line(StatsType::LifeSteal, 1)}}));
        // No set type is given, so this item is the case where the set section is hidden.
        holder.EquipmentDatabase->equipmentConfigs.push_back(std::make_shared<EquipmentConfigSO>(
            EquipmentConfigSO{.Id = 2,
                              .EquipmentType = EquipmentType::Ring,
                              .StatBonuses = {Line(StatsType::RatePunch, 0.5f)}}));
        holder.EquipmentDatabase->equipmentConfigs.push_back(std::make_shared<EquipmentConfigSO>(
            EquipmentConfigSO{.Id = 3,
                              .EquipmentType = EquipmentType::HeadArmor,
                              .SetType = EquipmentSetType::Fortune,
                              .StatBonuses = {Line(StatsType::Health, 10)}}));
        // Adds one Undying item for each type from 1 to 5, with ids 11 to 15, so that more pieces
        // can be worn than the set requires.
        for (int slot = 1; slot < 6; ++slot)
            holder.EquipmentDatabase->equipmentConfigs.push_back(std::make_shared<EquipmentConfigSO>(
                EquipmentConfigSO{.Id = 10 + slot,
                                  .EquipmentType = static_cast<EquipmentType>(slot),
                                  .SetType = EquipmentSetType::Undying,
                                  .StatBonuses = {Line(StatsType::Health, 1)}}));
        progression = std::make_shared<EquipmentProgressionConfigSO>();
        progression->MaxSlotLevel = 20;
        progression->BaseUpgradeCost = 150;
        progression->UpgradeCostGrowth = 1;
        // A rounding mode has to be set, since the popup shows no price while it is Unset.
        progression->CostRounding = EquipmentCostRounding::Ceiling;
        holder.EquipmentProgressionConfig = progression;
        holder.EquipmentSetConfig = testing::UndyingSetConfig();
        PlayerData& player = *DataManager::PlayerData;
        testing::ClearEquipmentLoadout(player);

        root = engine::GameObject::Create("PopupEquipmentInfor");
        // Kept inactive while the links are assigned, so the popup is first active with its
        // widgets in place.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        popup = root->AddComponent<UIPopupEquipmentInfor>();
        popup->slotLevelText = InfoChild(root, "SlotLevel")->AddComponent<engine::Text>();
        popup->currentSlotLevelText = InfoChild(root, "CurrentSlotLevel")->AddComponent<engine::Text>();
        popup->mainStatText = InfoChild(root, "MainStat")->AddComponent<engine::Text>();
        popup->headerTagName = InfoChild(root, "TagName")->AddComponent<engine::Text>();
        popup->setBonusNode = InfoChild(root, "SetBonus");
        popup->setBonusTitle = InfoChild(root, "SetTitle")->AddComponent<engine::Text>();
        popup->activeSetText = InfoChild(root, "ActiveSet")->AddComponent<engine::Text>();
        popup->setBonusDescriptionText = InfoChild(root, "SetDes")->AddComponent<engine::Text>();
        popup->rubyUpgradeNode = InfoChild(root, "Ruby");
        popup->rubyCostText = InfoChild(root, "RubyCost")->AddComponent<engine::Text>();
        popup->buttonGroup = InfoChild(root, "Buttons");
        popup->upgradeButton = InfoChild(root, "UpgradeButton")->AddComponent<engine::Button>();
        popup->quickUpgradeButton = InfoChild(root, "QuickUpgradeButton")->AddComponent<engine::Button>();
        popup->equipUnequipButton = InfoChild(root, "EquipButton")->AddComponent<engine::Button>();
        popup->equipUnequipButtonText = InfoChild(root, "EquipLabel")->AddComponent<engine::Text>();
        // One object per row carries both the text and the canvas group, so a test can check the
        // wording, fading and visibility of the same row.
        for (size_t row = 0; row < UIPopupEquipmentInfor::SubStatRowNames.size(); ++row) {
            engine::GameObject* object = InfoChild(root, "SubStat");
            popup->subStatRows[row] = object;
            popup->subStatValueTexts[row] = object->AddComponent<engine::Text>();
            popup->subStatCanvasGroups[row] = object->AddComponent<engine::CanvasGroup>();
        }
        root->SetActive(true);
        EquipmentMutationDispatcher::Committed.Register(
            engine::Delegate<const EquipmentMutationResult&>::Bind<&UIPopupEquipmentInforTest::Count>(this));
    }
    ~UIPopupEquipmentInforTest() override {
        // Committed outlives the fixture and holds a delegate to this object. The same binding has
        // to be removed here, or the next commit would call a destroyed fixture.
        EquipmentMutationDispatcher::Committed.UnRegister(
            engine::Delegate<const EquipmentMutationResult&>::Bind<&UIPopupEquipmentInforTest::Count>(this));
        // The run state is static. A run left open would switch off the popup's actions in the
        // tests that follow.
        EquipmentRunState::EndRun();
    }

    // Raises the count at every commit, whatever the mutation was. A count still at 0 after a
    // press shows that nothing was committed.
    void Count(const EquipmentMutationResult& /*result*/) { ++committed; }
    // Takes the next free owner id and advances the counter, so two copies of one item stay
    // distinct. The item is owned but not worn.
    int64_t Own(int itemId, RarityType rarity = RarityType::Common) {
        PlayerData& player = *DataManager::PlayerData;
        const int64_t ownerId = player.NextEquipmentOwnerId++;
        player.EquipmentOwnedList->push_back(
            EquipmentItemSaveData{.OwnerId = ownerId, .ItemId = itemId, .RarityType = rarity});
        return ownerId;
    }
    // Uses the enum value as index and dereferences without a check, so the list must hold an
    // entry for the type at that position.
    static EquippedEquipmentSlotSaveData& Slot(EquipmentType type) {
        return *(*DataManager::PlayerData->EquippedEquipmentSlotList)[static_cast<size_t>(type)];
    }
    // Writes the slot directly, past the dispatcher, so the commit count does not move. Leaving
    // out the level puts the slot back to 1.
    static void Wear(EquipmentType type, int64_t ownerId, int level = 1) {
        Slot(type).OwnerId = ownerId;
        Slot(type).Level = level;
    }
    // ChangeResource takes a difference, so the current amount is subtracted first: going from 150
    // to 120 passes -30.
    static void SetRuby(int amount) {
        PlayerData& player = *DataManager::PlayerData;
        player.GameResources->ChangeResource(ResourceTypes::Ruby,
                                             amount - player.GameResources->GetResource(ResourceTypes::Ruby));
    }
    void Open(int64_t ownerId) { popup->InitData(std::optional<EquipmentItemInfoPopupData>(ownerId)); }
    std::string Text(const engine::ObjectLink<engine::Text>& text) const { return std::string(text->text()); }
    // Expected main stat text for damage. The label comes from the same localisation lookup, so
    // the test does not depend on a language.
    static std::string Damage(const std::string& value) {
        return TextUtility::GetI2("stat_dmg") + ":\n" + value;
    }

    // Shared with the config holder, so a test can change the pricing rules after the popup is
    // open.
    std::shared_ptr<EquipmentProgressionConfigSO> progression;
    engine::GameObject* root = nullptr;
    UIPopupEquipmentInfor* popup = nullptr;
    int committed = 0;
};

TEST_F(UIPopupEquipmentInforTest, AWornItemShowsItsLevelOverTheMaximumAndTheGainOfTheNextLevel) {
    const int64_t head = Own(1);
    struct Row {
        int level;
        const char* levelText;
        std::string mainStat;
    };
    // Every level above the first adds 5 to the base of 100. Level 7 gives 100 + 6 * 5 = 130 and
    // level 20 gives 100 + 19 * 5 = 195, where no gain is shown because no level follows. Levels
    // below 10 are padded to two digits.
    for (const Row& row :
         {Row{1, "01/20", Damage("+100 <color=#36D878>(+5)</color>")},
          Row{7, "07/20", Damage("+130 <color=#36D878>(+5)</color>")}, Row{20, "20/20", Damage("+195")}}) {
        Wear(EquipmentType::HeadArmor, head, row.level);
        Open(head);
        EXPECT_EQ(Text(popup->currentSlotLevelText), row.levelText);
        EXPECT_EQ(Text(popup->mainStatText), row.mainStat) << row.level;
        EXPECT_EQ(popup->buttonGroup->activeSelf(), row.level < 20) << "no upgrade at the maximum";
        EXPECT_EQ(popup->rubyUpgradeNode->activeSelf(), row.level < 20);
        EXPECT_EQ(Text(popup->equipUnequipButtonText), TextUtility::GetI2("unequip_item"));
    }
}

TEST_F(UIPopupEquipmentInforTest, AnItemNotWornShowsItsTypeSlotLevelWithoutGainOrUpgrades) {
    // The level belongs to the slot, not to the item. The spare copy was never worn, yet it shows
    // level 7 and +130, the values it would have in that slot.
    Wear(EquipmentType::HeadArmor, Own(1), 7);
    const int64_t spare = Own(1);
    Open(spare);
    EXPECT_EQ(Text(popup->currentSlotLevelText), "07/20");
    EXPECT_EQ(Text(popup->mainStatText), Damage("+130"));
    EXPECT_EQ(Text(popup->equipUnequipButtonText), TextUtility::GetI2("equip_item"));
    EXPECT_FALSE(popup->buttonGroup->activeSelf());
    EXPECT_FALSE(popup->rubyUpgradeNode->activeSelf());
    // Equipping stays possible, unlike the upgrades, which need the item to be worn.
    EXPECT_TRUE(popup->equipUnequipButton->interactable());
}

TEST_F(UIPopupEquipmentInforTest, AttackRateTakesTheMinusSignOnItsValueAndItsGain) {
    const int64_t ring = Own(2);
    Wear(EquipmentType::Ring, ring);
    Open(ring);
    // The configured 0.5 is positive; the sign comes from the popup. The gain is again a twentieth
    // of the base, 0.5 / 20 = 0.025, and takes the same sign.
    EXPECT_EQ(Text(popup->mainStatText),
              TextUtility::GetI2("stat_atk_rate") + ":\n-0.5 <color=#36D878>(-0.025)</color>");
}

TEST_F(UIPopupEquipmentInforTest, SubStatRowsShowTheConfiguredBonusesAndFadeTheLockedOnes) {
    Open(Own(1, RarityType::Rare));  // Rare unlocks two sub-stats
    // In the order of the configured bonuses after the main stat. The space before the closing tag
    // belongs to the expected format.
    const std::vector<std::string> texts = {
        TextUtility::GetI2("stat_atk_hp") + ": <color=#00FF00>+5 </color>",
        TextUtility::GetI2("stat_crc") + ": <color=#00FF00>+2.5 </color>",
        TextUtility::GetI2("ui_mm_upgrade_income") + ": <color=#00FF00>+0.125 </color>",
        TextUtility::GetI2("stat_life_steal") + ": <color=#00FF00>+1 </color>"};
    for (size_t row = 0; row < 4; ++row) {
        EXPECT_TRUE(popup->subStatRows[row]->activeSelf()) << row;
        EXPECT_EQ(Text(popup->subStatValueTexts[row]), texts[row]) << row;
        // Rows 0 and 1 are unlocked and fully opaque. Rows 2 and 3 keep their text but fade to
        // 0.35, so locked bonuses can still be read.
        EXPECT_FLOAT_EQ(popup->subStatCanvasGroups[row]->alpha(), row < 2 ? 1.0f : 0.35f) << row;
    }
    EXPECT_FALSE(popup->subStatRows[4]->activeSelf()) << "no fifth bonus";
}

TEST_F(UIPopupEquipmentInforTest, TheSetSectionCountsWornPiecesUpToTheRequirement) {
    const int64_t head = Own(1);
    // The head item is owned but not worn, so the count below is 0: owning a piece does not count
    // towards the set.
    Open(head);
    EXPECT_TRUE(popup->setBonusNode->activeSelf());
    EXPECT_EQ(Text(popup->setBonusTitle),
              TextUtility::GetI2Format("ui_set_requiment", TextUtility::GetI2("set_undying_name"), 4));
    EXPECT_EQ(Text(popup->setBonusDescriptionText), TextUtility::GetI2("set_undying_des"));
    EXPECT_EQ(Text(popup->activeSetText), "0/4");
    Wear(EquipmentType::HeadArmor, head);
    // With the head item this makes five worn pieces, one more than required, so the shown count
    // has to stop at 4.
    for (int slot = 1; slot < 5; ++slot) Wear(static_cast<EquipmentType>(slot), Own(10 + slot));
    popup->Refresh();
    EXPECT_EQ(Text(popup->activeSetText), "4/4") << "five pieces of a four-piece set";

    // Item 3 names a set, so the section stays visible although the set has no definition. Title
    // and description are empty and the requirement shown is still 4.
    Open(Own(3));
    EXPECT_TRUE(popup->setBonusNode->activeSelf());
    EXPECT_EQ(Text(popup->setBonusTitle), "") << "a set without a definition";
    EXPECT_EQ(Text(popup->setBonusDescriptionText), "");
    EXPECT_EQ(Text(popup->activeSetText), "0/4");
    Open(Own(2));
    EXPECT_FALSE(popup->setBonusNode->activeSelf());
}

TEST_F(UIPopupEquipmentInforTest, TheRubyLineIsGreenRedOrGreyAndTheUpgradeButtonFollows) {
    const int64_t head = Own(1);
    Wear(EquipmentType::HeadArmor, head);
    // Exactly the price of one step: an amount equal to the cost must count as enough.
    SetRuby(150);
    Open(head);
    EXPECT_EQ(Text(popup->rubyCostText), "150/150");
    EXPECT_EQ(popup->rubyCostText->color(), UIPopupEquipmentInfor::AffordableColor);
    EXPECT_TRUE(popup->upgradeButton->interactable());
    EXPECT_TRUE(popup->quickUpgradeButton->interactable());

    // 30 Ruby short, which turns the line red and disables both upgrade buttons.
    SetRuby(120);
    popup->Refresh();
    EXPECT_EQ(Text(popup->rubyCostText), "120/150");
    EXPECT_EQ(popup->rubyCostText->color(), UIPopupEquipmentInfor::TooDearColor);
    EXPECT_FALSE(popup->upgradeButton->interactable());
    EXPECT_FALSE(popup->quickUpgradeButton->interactable());

    progression->CostRounding = EquipmentCostRounding::Unset;  // no quote without a rounding
    popup->Refresh();
    // The owned amount is still shown, with a dash in place of the price. Without a price the
    // upgrade is off, and grey sets this case apart from having too little Ruby.
    EXPECT_EQ(Text(popup->rubyCostText), "120/\u2014");
    EXPECT_EQ(popup->rubyCostText->color(), UIPopupEquipmentInfor::UnavailableColor);
    EXPECT_FALSE(popup->upgradeButton->interactable());
}

TEST_F(UIPopupEquipmentInforTest, DuringARunEveryActionIsOff) {
    const int64_t head = Own(1);
    Wear(EquipmentType::HeadArmor, head);
    // Far more than one step costs, so a disabled upgrade button can be put down to the run and
    // not to the price.
    SetRuby(10'000);
    ASSERT_TRUE(EquipmentRunState::BeginRun(EquipmentRunSnapshot::Build({}, nullptr, {})));
    Open(head);
    EXPECT_FALSE(popup->equipUnequipButton->interactable());
    EXPECT_FALSE(popup->upgradeButton->interactable());
    EXPECT_FALSE(popup->quickUpgradeButton->interactable());
    // Press() is called on disabled buttons on purpose: neither the commit count nor the slot
    // level may change.
    popup->equipUnequipButton->Press();
    popup->upgradeButton->Press();
    EXPECT_EQ(committed, 0);
    EXPECT_EQ(Slot(EquipmentType::HeadArmor).Level, 1);
}

TEST_F(UIPopupEquipmentInforTest, UpgradeStaysAndRefreshesAndEquipAndUnequipCommitOnce) {
    const int64_t head = Own(1);
    SetRuby(400);
    Open(head);
    // The item is not worn yet, so this press equips it and the slot takes its owner id.
    popup->equipUnequipButton->Press();
    EXPECT_EQ(committed, 1);
    EXPECT_EQ(Slot(EquipmentType::HeadArmor).OwnerId, head);

    // Opened again after the equip. The upgrade that follows needs no reopening, because the popup
    // keeps its data and redraws itself.
    Open(head);
    popup->upgradeButton->Press();
    EXPECT_EQ(committed, 2);
    EXPECT_EQ(Slot(EquipmentType::HeadArmor).Level, 2);
    EXPECT_EQ(Text(popup->currentSlotLevelText), "02/20") << "the popup refreshed in place";
    // 400 - 150 = 250 Ruby are left, and the next step again costs 150.
    EXPECT_EQ(Text(popup->rubyCostText), "250/150");
    ASSERT_TRUE(popup->popupData().has_value());

    // The same button now unequips, since the item is worn. An owner id of 0 marks the slot as
    // empty.
    popup->equipUnequipButton->Press();
    EXPECT_EQ(committed, 3);
    EXPECT_EQ(Slot(EquipmentType::HeadArmor).OwnerId, 0);
}

TEST_F(UIPopupEquipmentInforTest, AnItemNoLongerOwnedShowsTheClearedPopupAndItsActionsDoNothing) {
    const int64_t head = Own(1);
    Wear(EquipmentType::HeadArmor, head);
    Open(head);
    ASSERT_TRUE(popup->buttonGroup->activeSelf());
    // The slot still holds the owner id, but no owned item matches it any more. The popup has to
    // clear itself and not rely on the slot alone.
    DataManager::PlayerData->EquipmentOwnedList->clear();
    popup->Refresh();
    EXPECT_EQ(Text(popup->mainStatText), "");
    EXPECT_EQ(Text(popup->currentSlotLevelText), "");
    EXPECT_FALSE(popup->slotLevelText->gameObject()->activeSelf());
    EXPECT_FALSE(popup->buttonGroup->activeSelf());
    EXPECT_FALSE(popup->setBonusNode->activeSelf());
    EXPECT_FALSE(popup->subStatRows[0]->activeSelf());
    EXPECT_FALSE(popup->equipUnequipButton->interactable());
    // The popup has no item to act on, so this press must not reach a commit even though the slot
    // is still filled.
    popup->upgradeButton->Press();
    EXPECT_EQ(committed, 0);
}

}  // namespace
}  // namespace game
