/*
 * Checks the account controls of the tool: parsing a typed creation date, deriving preset dates
 * from segment rules, saving a new date, switching the test account on and removing the account.
 * The first tests call static functions alone; the others share a fixture that saves a record,
 * configures one rule and opens the editor. A press may start work that ends some frames later, so
 * those tests step the host until the status or a callback reports the end, and only then read the
 * static player record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/config_holder.h"
#include "config/remote_data/user_segment.h"
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/save_test_support.h"
#include "development_tool/development_tool_controller.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace game {
namespace {

using testing::RunToEnd;
using testing::StepUntilInWallTime;

// Formats the parsed time back to text, so one comparison covers both whether the input was
// accepted and which moment it gave.
std::optional<std::string> ParsedCreateTime(const std::string& text) {
    const auto time = DevelopmentToolController::TryParseCreateTime(text);
    return time ? std::optional<std::string>(DateTimeHelper::ToDefaultString(*time)) : std::nullopt;
}

TEST(DevelopmentToolCreateTimeTest, OnlyRealDatesInTheTwoFormsParse) {
    // A date without a time means midnight. 2024 is a leap year, so 29 February exists.
    EXPECT_EQ(ParsedCreateTime("2024-02-29"), "2024-02-29 00:00:00");
    // Spaces around the text are ignored.
    EXPECT_EQ(ParsedCreateTime("  2024-02-29 13:04:05 "), "2024-02-29 13:04:05");
    EXPECT_EQ(ParsedCreateTime("2024-02-30"), std::nullopt);
    // 2023 has no 29 February; the text is refused, not rolled over to 1 March.
    EXPECT_EQ(ParsedCreateTime("2023-02-29"), std::nullopt);
    EXPECT_EQ(ParsedCreateTime("2024/02/29"), std::nullopt);
    EXPECT_EQ(ParsedCreateTime("2024-02-29T13:04:05"), std::nullopt);
    EXPECT_EQ(ParsedCreateTime(""), std::nullopt);
}

// A bound that is not given keeps the rule's default date, which the tests use as an open end.
UserSegmentRule SegmentRule(const std::string& name, std::optional<UserSegmentDate> start,
                            std::optional<UserSegmentDate> end) {
    UserSegmentRule rule;
    rule.SegmentName = name;
    if (start) rule.StartDate = *start;
    if (end) rule.EndDate = *end;
    return rule;
}

TEST(DevelopmentToolCreateTimeTest, SegmentPresetsFallAtNoonOfTheEndElseTheStartDate) {
    const UserSegmentDate march1{true, 2024, 3, 1};
    const UserSegmentDate march9{true, 2024, 3, 9};
    auto preset = [](const UserSegmentRule& rule) {
        const auto time = DevelopmentToolController::TryGetSegmentPresetTime(&rule);
        return time ? std::optional<std::string>(DateTimeHelper::ToDefaultString(*time)) : std::nullopt;
    };
    // With both bounds present the end date wins; the start date is used only when there is no
    // end.
    EXPECT_EQ(preset(SegmentRule("both", march1, march9)), "2024-03-09 12:00:00");
    EXPECT_EQ(preset(SegmentRule("start", march1, std::nullopt)), "2024-03-01 12:00:00");
    EXPECT_EQ(preset(SegmentRule("open", std::nullopt, std::nullopt)), std::nullopt);
    // A start of 9 March after an end of 1 March describes no day at all, so there is no preset,
    // although the end date alone would give one.
    EXPECT_EQ(preset(SegmentRule("backwards", march9, march1)), std::nullopt);
    EXPECT_EQ(DevelopmentToolController::TryGetSegmentPresetTime(nullptr), std::nullopt);
}

// The editor open on a saved record created on 2024-03-05, with one segment rule for March 2024.
class DevelopmentToolAccountTest : public ::testing::Test {
protected:
    DevelopmentToolAccountTest() {
        PlayerData record;
        record.CreateTimeString = "2024-03-05 08:00:00";
        record.DeviceId = "device-1";
        DataManager::PlayerData = record;
        // The record is written to disk first, because the removal test expects the main file to
        // exist until the removal is confirmed.
        RunToEnd(host, DataManager::SavePlayerData());
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        segments = std::make_shared<UserSegmentConfigSO>();
        segments->Config.Rules = {
            SegmentRule("march", UserSegmentDate{true, 2024, 3, 1}, UserSegmentDate{true, 2024, 3, 31})};
        // The holder and the fixture share one configuration object, so a test that changes
        // `segments` changes what the tool reads.
        holder->UserSegmentConfig = segments;
        // The rule is in place before the editor opens, since the editor offers a preset button
        // named after it. The instance is fetched only after opening.
        DevelopmentToolController::OpenEditor();
        tool = DevelopmentToolController::Instance();
    }
    ~DevelopmentToolAccountTest() override { DataManager::PlayerData.reset(); }

    engine::TestHost host;
    ConfigHolder* holder = nullptr;
    std::shared_ptr<UserSegmentConfigSO> segments;
    DevelopmentToolController* tool = nullptr;
};

TEST_F(DevelopmentToolAccountTest, SegmentTextsFollowTheConfigurationAndTheCreationDate) {
    EXPECT_EQ(DevelopmentToolController::DescribeSegment(), "Segment khớp: march");
    EXPECT_EQ(DevelopmentToolController::DescribeCreateDate(),
              "CreateTime hiện tại: 2024-03-05 08:00:00\nSegment khớp: march");
    // The changes pile up from here: a May date matches no rule, then the configuration is
    // switched off, then it is removed. Each message replaces the previous one, so a switched-off
    // configuration is reported even when no rule would match.
    DataManager::PlayerData->CreateTimeString = "2024-05-05 08:00:00";
    EXPECT_EQ(DevelopmentToolController::DescribeSegment(), "Segment: không khớp rule nào, dùng config gốc.");
    segments->Enabled = false;
    EXPECT_EQ(DevelopmentToolController::DescribeSegment(),
              "Segment: UserSegmentConfig đang tắt (Enabled = false), dùng config gốc.");
    holder->UserSegmentConfig = nullptr;
    EXPECT_EQ(DevelopmentToolController::DescribeSegment(),
              "Segment: chưa gán UserSegmentConfig trong ConfigHolder.");
}

TEST_F(DevelopmentToolAccountTest, ApplyRefusesAnUnrealDateAndSavesARealOne) {
    engine::InputField* input = tool->Input("CreateDate");
    ASSERT_NE(input, nullptr);
    input->SetText("2024-02-30");
    ASSERT_TRUE(tool->Press("APPLY", "CreateDate"));
    EXPECT_EQ(tool->Status(), "Sai format. Dùng yyyy-MM-dd hoặc yyyy-MM-dd HH:mm:ss (UTC).");
    // A refused date leaves the record as it was.
    EXPECT_EQ(DataManager::PlayerData->CreateTimeString, "2024-03-05 08:00:00");

    input->SetText("2024-03-20");
    ASSERT_TRUE(tool->Press("APPLY", "CreateDate"));
    // Saving ends on a later frame, unlike the refusal above, whose status is there right after
    // the press.
    ASSERT_TRUE(StepUntilInWallTime(host, [this] { return tool->Status().starts_with("Đã lưu"); }));
    EXPECT_EQ(DataManager::PlayerData->CreateTimeString, "2024-03-20 00:00:00");
    // The field is rewritten in the full form, so the midnight that was filled in becomes visible.
    EXPECT_EQ(input->text(), "2024-03-20 00:00:00");
    EXPECT_EQ(tool->Status(), "Đã lưu CreateTime 2024-03-20 00:00:00. Segment khớp: march");
    ASSERT_TRUE(tool->Press("SEGMENT: march", "CreateDatePreset"));
    // The status already starts with the words for a finished save from the APPLY above, so the
    // wait includes the new date; the shorter prefix would match at once.
    ASSERT_TRUE(StepUntilInWallTime(
        host, [this] { return tool->Status().starts_with("Đã lưu CreateTime 2024-03-31"); }));
    // The rule ends on 31 March, and a preset is noon of the end date.
    EXPECT_EQ(DataManager::PlayerData->CreateTimeString, "2024-03-31 12:00:00");
}

TEST_F(DevelopmentToolAccountTest, TheTestAccountSwitchSurvivesSave) {
    ASSERT_TRUE(tool->Press("Other", "Tabs"));
    // The label carries the current state, so finding the button under this name also proves the
    // switch was off.
    ASSERT_TRUE(tool->Press("IS NATIVE: OFF - IAP ACTIVE", "IsNative"));
    ASSERT_TRUE(StepUntilInWallTime(host, [this] { return tool->Status().starts_with("IsNative enabled"); }));
    EXPECT_TRUE(DataManager::PlayerData->IsNative);
    EXPECT_EQ(tool->Status(), "IsNative enabled. IAP events are blocked.");
    ASSERT_NE(tool->FindControl("IS NATIVE: ON - IAP BLOCKED", "IsNative"), nullptr);
    // A second, explicit save must not bring back the value from before the switch.
    RunToEnd(host, tool->Save());
    EXPECT_TRUE(DataManager::PlayerData->IsNative);
}

TEST_F(DevelopmentToolAccountTest, RemoveAccountAsksFirstAndLeavesFilesThatAreNotThePlayers) {
    // Downloaded data and its version number are not part of the account; the end of the test
    // checks that both survive the removal.
    ASSERT_TRUE(engine::PersistentFiles::WriteText("Remote_StageDb.bytes", "remote data"));
    engine::PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
    engine::PlayerPrefs::SetInt("RemoteData_MasterVersion", 12);
    int quits = 0;
    // Counting replaces quitting, so the test process lives on, and the count doubles as the
    // signal that the removal has finished.
    DevelopmentToolController::QuitApplication = [&quits] { ++quits; };

    ASSERT_TRUE(tool->Press("REMOVE ACCOUNT", "Footer"));
    // The first press only asks; record and file are still there.
    EXPECT_TRUE(DataManager::PlayerData);
    EXPECT_TRUE(engine::PersistentFiles::Exists(LocalDatabaseManager::kMainFileName));
    ASSERT_TRUE(tool->Press("HUỶ"));
    // Pressing again after the refusal shows that cancelling brings the footer back and that a new
    // request asks once more.
    ASSERT_TRUE(tool->Press("REMOVE ACCOUNT", "Footer"));
    ASSERT_TRUE(tool->Press("XÁC NHẬN XOÁ"));
    ASSERT_TRUE(StepUntilInWallTime(host, [&quits] { return quits > 0; }));

    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(DataManager::PlayerData);
    // The flag has to fall along with the record.
    EXPECT_FALSE(DataManager::ExistPlayerData);
    EXPECT_FALSE(engine::PersistentFiles::Exists(LocalDatabaseManager::kMainFileName));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(DataManager::InitDataLocalKey));
    EXPECT_TRUE(engine::PersistentFiles::Exists("Remote_StageDb.bytes"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RemoteData_MasterVersion"), 12);
    // No removal key: the server is not asked, and the status says so.
    EXPECT_NE(tool->Status().find("OSTIV_ACCOUNT_REMOVAL_KEY"), std::string::npos) << tool->Status();
}

}  // namespace
}  // namespace game
