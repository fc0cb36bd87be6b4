/*
 * Checks the merge success popup by handing it a finished item, with or without a quick merge
 * session, then using its close and skip buttons. The fixture builds the popup from bare parts
 * instead of opening it through a layer. A session merges three Commons of item 10 into one
 * Uncommon at a time, so the number of Commons owned decides how many merges are left after the
 * first. That remainder drives the popup: it shows or hides the skip button and decides whether a
 * close request merges again or lets the popup close.
 */
#include "screens/equipment/ui_popup_merge_item_success.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "equipment/equipment_mutation_dispatcher.h"
#include "equipment/equipment_run_state.h"
#include "equipment/quick_merge_session.h"
#include "run/equipment/equipment_run_snapshot.h"
#include "support/merge_tab_fixture.h"

namespace game {
namespace {

engine::GameObject* PopupPart(engine::GameObject* parent, const char* name) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->SetParent(parent, false);
    part->AddComponent<engine::RectTransform>();
    return part;
}

// The popup on its own, with its skip button and the texts of its stat rows.
class UIPopupMergeItemSuccessTest : public testing::MergeTabTest {
protected:
    UIPopupMergeItemSuccessTest() {
        root = engine::GameObject::Create("PopupMergeItemSuccess");
        // Stays inactive until the fields are wired, so the popup does not wake with null parts.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        popup = root->AddComponent<UIPopupMergeItemSuccess>();
        popup->skipButton = PopupPart(root, "Skip")->AddComponent<engine::Button>();
        popup->equipmentIcon = PopupPart(root, "Icon")->AddComponent<engine::Image>();
        popup->equipmentHeaderTagName = PopupPart(root, "Rarity")->AddComponent<engine::Text>();
        popup->baseStatsName = PopupPart(root, "StatName")->AddComponent<engine::Text>();
        popup->oldValue = PopupPart(root, "Old")->AddComponent<engine::Text>();
        popup->mainStatNewValue = PopupPart(root, "New")->AddComponent<engine::Text>();
        popup->unlockedBonusNewValue = PopupPart(root, "Bonus")->AddComponent<engine::Text>();
        root->SetActive(true);
    }
    // A quick merge session after its first merge, and that merge's item.
    std::shared_ptr<const EquipmentItemSaveData> FirstQuickMerge(
        const std::shared_ptr<QuickMergeSession>& session) {
        std::optional<EquipmentItemSaveData> merged;
        EquipmentOperationFailure failure = EquipmentOperationFailure::None;
        // A failed merge is reported here but does not stop the test; the empty optional then
        // becomes a null item instead of being dereferenced.
        EXPECT_TRUE(session->TryMergeNext(merged, failure));
        return merged ? std::make_shared<const EquipmentItemSaveData>(*merged) : nullptr;
    }
    void OwnCommons(int count) {
        // Six Commons give two merges and nine give three.
        for (int i = 0; i < count; ++i) Own(10);
    }

    engine::GameObject* root = nullptr;
    UIPopupMergeItemSuccess* popup = nullptr;
};

TEST_F(UIPopupMergeItemSuccessTest, APlainMergeShowsItsItemWithoutSkipAndTheCloseButtonCloses) {
    // The null session marks a plain merge: there is nothing further to merge, so skip is hidden
    // and the close request is not taken over.
    popup->InitData(std::make_shared<const EquipmentItemSaveData>(EquipmentItemSaveData{
                        .OwnerId = 4, .ItemId = 10, .RarityType = RarityType::UnCommon}),
                    nullptr);
    EXPECT_FALSE(popup->skipButton->gameObject()->activeSelf());
    EXPECT_EQ(popup->equipmentIcon->sprite(), "icon_10");
    EXPECT_EQ(popup->baseStatsName->text(), "Damage Punch MAX");
    EXPECT_EQ(popup->oldValue->text(), "+10") << "the main stat at Common";
    EXPECT_EQ(popup->unlockedBonusNewValue->text(), "Health: +5") << "the sub-stat Uncommon unlocks";
    EXPECT_FALSE(popup->TryHandleCloseButton());
}

TEST_F(UIPopupMergeItemSuccessTest, AQuickMergeWithOneMoreMergesItOnCloseThenCloses) {
    OwnCommons(6);
    auto session = std::make_shared<QuickMergeSession>();
    popup->InitData(FirstQuickMerge(session), session);
    EXPECT_FALSE(popup->skipButton->gameObject()->activeSelf()) << "a single merge is left";
    int shows = 0;
    // Attached after InitData, so it counts just what the close button sets off.
    popup->OnShowLayer().AddListener(engine::Delegate<>::Closure([&shows] { ++shows; }));
    EXPECT_TRUE(popup->TryHandleCloseButton());
    EXPECT_EQ(Owned(10, RarityType::UnCommon), 2u);
    EXPECT_EQ(shows, 1) << "the show effects play again";
    // False tells the caller to go on and close; true above meant the popup used the request for
    // another merge and stays open.
    EXPECT_FALSE(popup->TryHandleCloseButton()) << "none left: the close button closes";
    EXPECT_EQ(Owned(10, RarityType::UnCommon), 2u);
}

TEST_F(UIPopupMergeItemSuccessTest, SkipMergesEverythingLeftAndARefusalIsShownAfterTheClose) {
    // One merge happens up front and two remain, which is enough for skip to be offered.
    OwnCommons(9);
    auto session = std::make_shared<QuickMergeSession>();
    popup->InitData(FirstQuickMerge(session), session);
    EXPECT_TRUE(popup->skipButton->gameObject()->activeSelf());
    popup->skipButton->Press();
    EXPECT_EQ(Owned(10, RarityType::UnCommon), 3u);
    // The popup lets go of the session once skip has used it up.
    EXPECT_EQ(popup->quickMergeSession(), nullptr);
    EXPECT_EQ(TakeFeedback(), "");

    OwnCommons(6);
    auto locked = std::make_shared<QuickMergeSession>();
    popup->InitData(FirstQuickMerge(locked), locked);
    // The run starts after the first merge, because equipment is locked during a run and that
    // merge would be refused too.
    ASSERT_TRUE(EquipmentRunState::BeginRun(EquipmentRunSnapshot::Build({}, nullptr, {})));
    popup->skipButton->Press();
    // Run state is static, so it is ended before the check and does not leak into later tests.
    EquipmentRunState::EndRun();
    EXPECT_EQ(TakeFeedback(), EquipmentMutationDispatcher::GetFailureMessage(
                                  EquipmentOperationFailure::EquipmentLockedDuringRun))
        << "the refusal reaches the player instead of escaping the press";
}

}  // namespace
}  // namespace game
