/*
 * Drives the Fortune tab of the development tool through its visible controls and checks the
 * result on the running fortune service, on the tool's status line and on the captions. The tests
 * are table driven: a table row names a button or number row by its label, the loop presses or
 * types, and the effect is compared right after. Fortune() reads the runtime's current service, so
 * swapping the configuration and selecting the tab again is how a test moves to another state. In
 * the number table the order of the rows matters, because a value left by one row is where the
 * next one starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/layer_type.h"
#include "development_tool/development_tool_event_tabs_fixture.h"

namespace game {
namespace {

// Stands in front of the normal status when an operation was refused; the trailing space belongs
// to it, as the whole status is compared as one string.
constexpr const char* kPrefix = "Không làm được (sự kiện chưa chạy hoặc đã kết thúc). ";
constexpr FortuneType kEquipment = FortuneType::Equipment;
constexpr FortuneType kPet = FortuneType::Pet;
constexpr int64_t kDay = FortuneScheduleEntry::SecondsPerDay;

class DevelopmentToolFortuneTabTest : public testing::DevelopmentToolEventTabsTest {
protected:
    // The base constructor has already filled the fortune configuration by now, so the tab is
    // built over a usable fortune before the test body runs.
    DevelopmentToolFortuneTabTest() { Open("Fortune"); }

    // No session, no clock offset; the tokens and counters as they are.
    static void Restart() {
        // Replaces the whole fortune save and zeroes the clock offset, so a session or a time jump
        // made by one table row can't decide the outcome of the next.
        DataManager::PlayerData->FortuneData = FortuneSaveData{};
        Fortune().DebugOffsetSeconds = 0;
    }
    static int32_t SpinTokens() { return Fortune().GetSpinTokenAmount(); }
    bool QuestDone(FortuneType type, const char* id) const {
        // Looks the quest up in the fixture's own configuration of that wheel. An unknown id gives
        // false, so a mistyped id fails an expectation of completion instead of dereferencing
        // null.
        const FortuneQuestConfig* quest = type == kEquipment ? fortune->EquipmentFortuneQuest->GetQuest(id)
                                                             : fortune->PetFortuneQuest->GetQuest(id);
        return quest != nullptr && Fortune().IsQuestCompleted(type, quest);
    }
};

TEST_F(DevelopmentToolFortuneTabTest, TheTabShowsItsSectionsInOrderWithTheStatusOfTheFortune) {
    EXPECT_EQ(tool->Status(), Fortune().DebugStatus());
    std::vector<std::string> shown;
    // Gathers the labels in the order of the control list and keeps only the content buttons of
    // the row "FortuneButtons", so the comparison below checks both the set and the order.
    for (const DevelopmentToolControl& control : tool->Controls()) {
        if (control.inContent && control.kind == DevelopmentToolControlKind::Button &&
            control.row == "FortuneButtons")
            shown.push_back(control.label);
    }
    const std::vector<std::string> expected = {"TUA 1 NGÀY",
                                               "HẾT HẠN NGAY",
                                               "VỀ GIỜ THẬT",
                                               "SANG EQUIPMENT",
                                               "SANG PET",
                                               "+100 SPIN TOKEN",
                                               "+100 EQUIPMENT TOKEN",
                                               "+100 PET TOKEN",
                                               "+10 ĐÃ QUAY (EQUIPMENT)",
                                               "+10 ĐÃ QUAY (PET)",
                                               "XONG NHIỆM VỤ EQUIPMENT",
                                               "XONG NHIỆM VỤ PET",
                                               "RESET EQUIPMENT",
                                               "RESET PET",
                                               "UI EQUIPMENT",
                                               "UI PET",
                                               "NHIỆM VỤ EQUIPMENT",
                                               "NHIỆM VỤ PET",
                                               "SHOP EQUIPMENT",
                                               "SHOP PET"};
    EXPECT_EQ(shown, expected);

    // With neither configuration nor service the tab can only show its notice. Both must be gone
    // before the tab is selected again, since that selection is what rebuilds the content.
    holder->FortuneConfigSO = nullptr;
    FortuneRuntime::Clear();
    tool->SelectTab("Fortune");
    EXPECT_NE(tool->FindControl("Fortune — Chưa sẵn sàng (chưa vào game hoặc chưa mở tính năng)."), nullptr);
    EXPECT_EQ(tool->FindControl("TUA 1 NGÀY"), nullptr);
}

// One edit of a number row, either typed or made with a step button, and the two places where the
// resulting number must appear: the input field and a button's caption.
struct FortuneNumberCase {
    const char* row;
    const char* typed;  // none: the step button `step` pressed instead
    const char* step;
    int shown;
    const char* button;
};

TEST_F(DevelopmentToolFortuneTabTest, NumberRowsClampAtBothEndsAndRelabelTheirButtons) {
    // The rows run on one open tab and build on each other. "+ 1" starts from the 30 just clamped
    // and stays 30; "+ 50" turns 100 into 150; "- 5" turns 10 into 5, and the unreadable "x12"
    // then leaves that 5 in place. Reordering the rows changes the expected numbers.
    const FortuneNumberCase cases[] = {
        {"Số ngày", "31", nullptr, 30, "TUA 30 NGÀY"},
        {"Số ngày", nullptr, "+ 1", 30, "TUA 30 NGÀY"},
        {"Số ngày", "0", nullptr, 1, "TUA 1 NGÀY"},
        {"Số token", nullptr, "+ 50", 150, "+150 PET TOKEN"},
        {"Số token", "100001", nullptr, 100000, "+100000 SPIN TOKEN"},
        {"Số token", "-7", nullptr, 1, "+1 EQUIPMENT TOKEN"},
        {"Số lần đã quay", nullptr, "- 5", 5, "+5 ĐÃ QUAY (PET)"},
        {"Số lần đã quay", "x12", nullptr, 5, "+5 ĐÃ QUAY (EQUIPMENT)"},
        {"Số lần đã quay", "501", nullptr, 500, "+500 ĐÃ QUAY (PET)"},
    };
    for (const FortuneNumberCase& c : cases) {
        if (c.typed != nullptr) {
            Type(c.row, c.typed);
        } else {
            ASSERT_TRUE(PressStep(c.row, c.step)) << c.row << " " << c.step;
        }
        EXPECT_EQ(NumberInput(c.row)->text(), std::to_string(c.shown)) << c.row;
        // Caption finds the button by its label and returns the text it draws, or an empty string
        // when there is no such button. The check therefore fails if either the label or the drawn
        // text was not updated.
        EXPECT_EQ(Caption(c.button), c.button) << c.row;
    }
}

// One button with the state it needs beforehand and the effect it must have. The last field tells
// whether the status must carry the refusal prefix once the service is unavailable.
struct FortuneButtonCase {
    const char* button;
    std::function<void()> prepare;  // on a fortune with no session
    std::function<void()> check;
    bool refusedWhenUnavailable;
};

TEST_F(DevelopmentToolFortuneTabTest, EachButtonRunsItsOperationAndSaysWhenAnUnusableFortuneRefusedIt) {
    // Shared by reference between the prepare and check closures of a row. A row that compares
    // against it writes it in its own prepare, so no value is carried over from an earlier row.
    int64_t before = 0;
    // The wheel begun, with a state record of its own.
    const auto switchTo = [](FortuneType type) {
        // Returns a closure, so the switch happens when the row is prepared and not while the
        // table is built. A failed ASSERT inside leaves only this closure; the loop still goes on
        // to the press.
        return [type] {
            ASSERT_TRUE(Fortune().DebugSwitchTo(type));
            ASSERT_NE(FortuneRepository().GetOrCreateState(type), nullptr);
        };
    };
    const FortuneButtonCase cases[] = {
        {"TUA 1 NGÀY", [] {}, [] { EXPECT_EQ(Fortune().DebugOffsetSeconds, kDay); }, false},
        {"HẾT HẠN NGAY",
         [&before] {
             ASSERT_TRUE(Fortune().DebugSwitchTo(kEquipment));
             // The seconds left in the session. Restart has zeroed the offset, so jumping to the
             // end must set it to exactly this number: with 3600 seconds left, the offset becomes
             // 3600.
             before = Fortune().SaveData()->SessionEndTimestamp - Fortune().Now();
         },
         [&before] {
             EXPECT_GT(before, 0);
             EXPECT_EQ(Fortune().DebugOffsetSeconds, before) << "moved to the end of the session";
         },
         false},
        {"VỀ GIỜ THẬT", [] { Fortune().DebugOffsetSeconds = 5 * kDay; },
         [] { EXPECT_EQ(Fortune().DebugOffsetSeconds, 0); }, false},
        {"SANG EQUIPMENT", [] {}, [] { EXPECT_EQ(Fortune().CurrentType(), kEquipment); }, true},
        {"SANG PET", switchTo(kEquipment), [] { EXPECT_EQ(Fortune().CurrentType(), kPet); }, true},
        {"+100 SPIN TOKEN", [&before] { before = SpinTokens(); },
         [&before] { EXPECT_EQ(SpinTokens(), before + 100); }, true},
        {"+100 EQUIPMENT TOKEN", [&before] { before = Fortune().GetExchangeTokenAmount(kEquipment); },
         [&before] { EXPECT_EQ(Fortune().GetExchangeTokenAmount(kEquipment), before + 100); }, true},
        {"+100 PET TOKEN", [&before] { before = Fortune().GetExchangeTokenAmount(kPet); },
         [&before] { EXPECT_EQ(Fortune().GetExchangeTokenAmount(kPet), before + 100); }, true},
        {"+10 ĐÃ QUAY (EQUIPMENT)", [] {},
         [] {
             // The total is absolute, not a difference, so the row relies on no earlier row having
             // added spins. The second check shows that the other wheel is left alone.
             EXPECT_EQ(Fortune().GetTotalSpins(kEquipment), 10);
             EXPECT_EQ(Fortune().GetTotalSpins(kPet), 0);
         },
         false},
        {"+10 ĐÃ QUAY (PET)", [] {}, [] { EXPECT_EQ(Fortune().GetTotalSpins(kPet), 10); }, false},
        {"XONG NHIỆM VỤ EQUIPMENT", switchTo(kEquipment),
         [this] {
             EXPECT_TRUE(QuestDone(kEquipment, "eq_kills"));
             EXPECT_FALSE(Fortune().IsQuestClaimed(kEquipment, "eq_kills")) << "the reward is still to claim";
         },
         false},
        {"XONG NHIỆM VỤ PET", switchTo(kPet), [this] { EXPECT_TRUE(QuestDone(kPet, "pet_kills")); }, false},
        {"RESET EQUIPMENT", [] { Fortune().DebugAddSpins(kEquipment, 7); },
         [] { EXPECT_EQ(Fortune().GetTotalSpins(kEquipment), 0); }, false},
        {"RESET PET", [] { Fortune().DebugAddSpins(kPet, 7); },
         [] { EXPECT_EQ(Fortune().GetTotalSpins(kPet), 0); }, false},
    };
    for (const FortuneButtonCase& c : cases) {
        // Must come before prepare, because it wipes the session that prepare may begin.
        Restart();
        c.prepare();
        ASSERT_TRUE(tool->Press(c.button)) << c.button;
        c.check();
        EXPECT_EQ(tool->Status(), Fortune().DebugStatus()) << c.button;
    }

    // A rotation the service cannot run: what needs a running service says it was refused.
    auto unusable = std::make_shared<FortuneConfigSO>(*fortune);
    // Copying the configuration copies its shared pointers, not what they point to. A new rotation
    // object is therefore installed; emptying the existing one would also change the fixture's own
    // configuration.
    unusable->RotationOrder = std::make_shared<FortuneRotationSO>();
    unusable->RotationOrder->Entries = {};
    holder->FortuneConfigSO = unusable;
    tool->SelectTab("Fortune");
    ASSERT_FALSE(Fortune().IsAvailable());
    // Only the status is checked here. The prepare steps are left out because some assert a
    // successful switch, which an unavailable service can't give. Press still returns true for a
    // refused button, so the refusal shows only in the prefix.
    for (const FortuneButtonCase& c : cases) {
        ASSERT_TRUE(tool->Press(c.button)) << c.button;
        const std::string prefix = c.refusedWhenUnavailable ? kPrefix : "";
        EXPECT_EQ(tool->Status(), prefix + Fortune().DebugStatus()) << c.button;
    }
}

struct FortuneScreenCase {
    const char* button;
    LayerType screen;
};

TEST_F(DevelopmentToolFortuneTabTest, ScreenButtonsOpenEachScreenOfEitherWheelEvenWhenItDoesNotRun) {
    ASSERT_TRUE(tool->Press("UI PET"));
    EXPECT_TRUE(tool->EditorShown()) << "no screen manager: the tool stays";
    EXPECT_EQ(tool->Status(), Fortune().DebugStatus());

    const FortuneScreenCase cases[] = {
        {"UI EQUIPMENT", LayerType::FortuneEquipmentLayer},
        {"UI PET", LayerType::FortunePetLayer},
        {"NHIỆM VỤ EQUIPMENT", LayerType::FortuneEquipmentQuestLayer},
        {"NHIỆM VỤ PET", LayerType::FortunePetQuestLayer},
        {"SHOP EQUIPMENT", LayerType::FortuneEquipmentShopLayer},
        {"SHOP PET", LayerType::FortunePetShopLayer},
    };
    // The feedback popup is given to the screen manager too, so that its absence after a press
    // says something about the button and not about the list of screens.
    std::vector<LayerType> screens = {LayerType::SpinFortuneLayer, LayerType::PopupFeedbackLayer};
    for (const FortuneScreenCase& c : cases) screens.push_back(c.screen);
    LayerManager* layers = MakeScreens(screens);
    ASSERT_EQ(Fortune().CurrentType(), FortuneType::None) << "neither wheel runs";
    for (const FortuneScreenCase& c : cases) {
        // A successful press hides the editor, so it has to be shown again for each row.
        tool->ShowEditor();
        ASSERT_TRUE(tool->Press(c.button)) << c.button;
        host.Step(kFramesPerScreenGroup);
        EXPECT_TRUE(layers->GetShowingLayerTypes().contains(c.screen)) << c.button;
        EXPECT_FALSE(layers->GetShowingLayerTypes().contains(LayerType::PopupFeedbackLayer)) << c.button;
        EXPECT_FALSE(tool->EditorShown()) << c.button;
        // Closes the screen and lets the frames pass, so that the next row can't find a screen
        // left open by this one.
        layers->CloseLastLayerGroup();
        host.Step(kFramesPerScreenGroup);
    }
}

}  // namespace
}  // namespace game
