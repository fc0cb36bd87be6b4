/*
 * Taps a bound version label frame by frame and checks when the code prompt, the editor or neither
 * appears. The fixture installs an access code and a save record, then binds the label; from there
 * a test goes from taps to prompt, from prompt to code and from code to editor. The code, the
 * record and the tap hook are static state, so the fixture clears them when it ends. Time comes
 * from the frame length of the test host, so gaps between taps are counted in frames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "development_tool/development_tool_controller.h"
#include "development_tool/development_tool_installer.h"
#include "devtools/version_tap_hook.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/click_event_relay.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {
namespace {

// Lets the fixture build its host in the member initializer list with only the frame length
// changed.
engine::TestHostOptions TapHostOptions(float frameSeconds) {
    engine::TestHostOptions options;
    options.frameSeconds = frameSeconds;
    return options;
}

// A version label bound the way the settings screens bind theirs, on a host whose frames last
// `frameSeconds` of unscaled time; a save record is loaded and the access code is 4821.
class DevelopmentToolAccessTest : public ::testing::Test {
protected:
    // At the default frame length, taps one frame apart are about 0.017 s apart, far inside the
    // two seconds that keep a series going.
    explicit DevelopmentToolAccessTest(float frameSeconds = 1.0f / 60.0f)
        : host(TapHostOptions(frameSeconds)) {
        DevelopmentToolAccessCode::Install("4821");
        DataManager::PlayerData.emplace();
        engine::GameObject* object = engine::GameObject::Create("VersionText");
        object->AddComponent<engine::RectTransform>();
        label = object->AddComponent<engine::Text>();
        InstallDevelopmentTool();
        VersionTapHook::BindVersionTap(label);
    }
    // These three are static and outlive the fixture, so a test that left them set would hand them
    // to the next one. The host member is still alive while this body runs.
    ~DevelopmentToolAccessTest() override {
        VersionTapHook::Install(nullptr);
        DevelopmentToolAccessCode::Install(std::nullopt);
        DataManager::PlayerData.reset();
    }

    // One tap per frame, `gapFrames` frames apart.
    void Tap(int taps, int gapFrames = 1) {
        for (int i = 0; i < taps; ++i) {
            // Stepping comes before the click, so the gap also separates the first tap of a call
            // from the last tap of the previous call: Tap(14) then Tap(1, 3) puts three frames
            // between taps 14 and 15.
            host.Step(gapFrames);
            // The click goes straight to the relay on the label's object, which is used unchecked,
            // so the label has to be bound before any tap.
            label->gameObject()->GetComponent<engine::ClickEventRelay>()->OnPointerClick({});
        }
    }
    DevelopmentToolController* Tool() const { return DevelopmentToolController::Instance(); }
    // Also false while there is no controller yet, so a test may ask before the tool has ever been
    // opened.
    bool PasswordShown() const { return Tool() != nullptr && Tool()->PasswordShown(); }
    // Needs a live controller, so taps come first. A failed ASSERT here leaves only this helper;
    // the calling test carries on.
    void EnterCode(const std::string& code) {
        Tool()->CodeInput()->SetText(code);
        ASSERT_TRUE(Tool()->Press("MỞ TOOL"));
    }

    engine::TestHost host;
    engine::Text* label = nullptr;
};

TEST_F(DevelopmentToolAccessTest, FifteenQuickTapsAskForTheCodeAndOnlyTheFifteenth) {
    Tap(14);
    EXPECT_FALSE(PasswordShown());
    Tap(1);
    ASSERT_TRUE(PasswordShown());
    EXPECT_FALSE(Tool()->EditorShown());
    // The code field starts empty; "Nhập mật khẩu" is its placeholder, not a content to send.
    EXPECT_EQ(Tool()->CodeInput()->text(), "");
    EXPECT_EQ(Tool()->CodeInput()->placeholder->text(), "Nhập mật khẩu");
    EXPECT_TRUE(Tool()->CodeInput()->placeholder->enabled());
}

// With the fixture's own binding the label is bound three times. If each binding counted, the
// fifth tap would already make 15 and the prompt would be up long before tap 14.
TEST_F(DevelopmentToolAccessTest, ALabelBoundTwiceCountsATapOnce) {
    VersionTapHook::BindVersionTap(label);
    VersionTapHook::BindVersionTap(label);
    Tap(14);
    EXPECT_FALSE(PasswordShown());
    Tap(1);
    EXPECT_TRUE(PasswordShown());
}

// Frames of 0.7 s: a tap three frames after the last is 2.1 s later. Frames of 0.25 s: eight frames are
// exactly 2.0 s.
struct TapGapCase {
    float frameSeconds;
    int gapFrames;
    // Whether the tap after the gap still counts as the fifteenth.
    bool seriesContinues;
};

class DevelopmentToolTapGapTest : public DevelopmentToolAccessTest,
                                  public ::testing::WithParamInterface<TapGapCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() is valid here.
    DevelopmentToolTapGapTest() : DevelopmentToolAccessTest(GetParam().frameSeconds) {}
};

TEST_P(DevelopmentToolTapGapTest, AGapOverTwoSecondsStartsANewSeries) {
    Tap(14);
    // The fourteen taps before this one are a single frame apart, at most 0.7 s, so only this gap
    // can break the series.
    Tap(1, GetParam().gapFrames);
    EXPECT_EQ(PasswordShown(), GetParam().seriesContinues);
    if (GetParam().seriesContinues) return;
    // The late tap is itself the first of the new series: 13 more make 14, and the one after them
    // is the fifteenth.
    Tap(13);
    EXPECT_FALSE(PasswordShown());
    Tap(1);
    EXPECT_TRUE(PasswordShown());
}

// The limit is inclusive: 3 x 0.7 s = 2.1 s breaks the series, while 8 x 0.25 s = 2.0 s keeps it.
// 0.25 has an exact binary form, so the second case lands on the limit without rounding.
INSTANTIATE_TEST_SUITE_P(Gaps, DevelopmentToolTapGapTest,
                         ::testing::Values(TapGapCase{0.7f, 3, false}, TapGapCase{0.25f, 8, true}));

TEST_F(DevelopmentToolAccessTest, TheRightCodeOpensTheEditorAndUnlocksTheToolForTheProcess) {
    Tap(15);
    EnterCode("4821");
    EXPECT_TRUE(Tool()->EditorShown());
    EXPECT_FALSE(PasswordShown());
    EXPECT_EQ(Tool()->Title(), "DEVELOPMENT TOOL  /  Profile");
    // Closing hides the editor but keeps the unlocked state, which is why the later series skips
    // the prompt.
    ASSERT_TRUE(Tool()->Press("CLOSE"));
    EXPECT_FALSE(Tool()->EditorShown());
    // The next opening needs a whole new series, and then asks no code.
    Tap(14);
    EXPECT_FALSE(Tool()->EditorShown());
    Tap(1);
    EXPECT_TRUE(Tool()->EditorShown());
    EXPECT_FALSE(PasswordShown());
}

TEST_F(DevelopmentToolAccessTest, AWrongCodeEmptiesTheFieldAndFiveLockThePanel) {
    Tap(15);
    EnterCode("1111");
    EXPECT_EQ(Tool()->CodeInput()->text(), "");
    EXPECT_EQ(Tool()->CodeInput()->placeholder->text(), "Mật khẩu không đúng");
    EXPECT_TRUE(PasswordShown());
    EXPECT_FALSE(Tool()->EditorShown());
    // One wrong code was entered above, so these four bring the count to five.
    for (int i = 0; i < 4; ++i) EnterCode("0000");
    EXPECT_TRUE(DevelopmentToolController::IsLocked());
    // Locked: even the right code opens nothing until the process ends.
    EnterCode("4821");
    EXPECT_FALSE(Tool()->EditorShown());
    // A right code entered while locked is not remembered as an unlock either.
    EXPECT_FALSE(DevelopmentToolController::IsUnlocked());
}

TEST_F(DevelopmentToolAccessTest, WithoutASaveRecordTheEditorNeverOpens) {
    DataManager::PlayerData.reset();
    Tap(15);
    EnterCode("4821");
    // Accepting the code and opening the editor are separate steps: the code unlocks the tool, but
    // without a record the prompt stays up.
    EXPECT_TRUE(DevelopmentToolController::IsUnlocked());
    EXPECT_TRUE(PasswordShown());
    EXPECT_FALSE(Tool()->EditorShown());
    // Calling the editor directly, past the prompt, meets the same condition.
    DevelopmentToolController::OpenEditor();
    EXPECT_FALSE(Tool()->EditorShown());
}

TEST_F(DevelopmentToolAccessTest, WithoutAConfiguredCodeThePanelSaysSoAndNeverOpens) {
    DevelopmentToolAccessCode::Install(std::nullopt);
    EXPECT_FALSE(DevelopmentToolAccessCode::IsWellFormed("12345"));
    EXPECT_FALSE(DevelopmentToolAccessCode::IsWellFormed("12a4"));
    // A malformed code counts as no code at all: the panel shows the same message as when none is
    // set, and typing that very string opens nothing.
    DevelopmentToolAccessCode::Install("12a4");
    Tap(15);
    EXPECT_EQ(Tool()->CodeInput()->placeholder->text(), "Chưa cấu hình mã truy cập (OSTIV_DEVTOOL_CODE)");
    EnterCode("12a4");
    EXPECT_FALSE(Tool()->EditorShown());
}

TEST_F(DevelopmentToolAccessTest, TheOverlayDrawsAboveEveryScreenWithTheTabsInOrder) {
    // Opened by the static call, with neither taps nor a code in this test.
    DevelopmentToolController::OpenEditor();
    std::vector<std::string> tabs;
    for (const DevelopmentToolControl& control : Tool()->Controls())
        if (control.row == "Tabs") tabs.push_back(control.label);
    // Compared as a whole vector, so an added, missing or moved tab fails the test.
    EXPECT_EQ(tabs, (std::vector<std::string>{"Profile", "Progress", "Resources", "Gameplay", "Hero",
                                              "Challenge", "TestCombat", "Creative", "Skills", "Fortune",
                                              "Remote", "Carnival", "Other", "Spawn"}));
    ASSERT_NE(Tool()->FindControl("SAVE", "Footer"), nullptr);
    ASSERT_NE(Tool()->FindControl("REMOVE ACCOUNT", "Footer"), nullptr);
    EXPECT_EQ(Tool()->Status(), "Sẵn sàng");
    const engine::GameObject* root = engine::GameObject::Find("DevelopmentTool");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<engine::Canvas>()->sortingOrder(), 32767);
    ASSERT_TRUE(Tool()->Press("Other", "Tabs"));
    EXPECT_EQ(Tool()->Title(), "DEVELOPMENT TOOL  /  Other");
    // Closed and shown again: the tab last selected.
    ASSERT_TRUE(Tool()->Press("CLOSE"));
    DevelopmentToolController::OpenEditor();
    EXPECT_EQ(Tool()->CurrentTab(), "Other");
}

}  // namespace
}  // namespace game
