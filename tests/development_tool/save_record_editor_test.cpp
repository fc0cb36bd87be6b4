/*
 * Checks how a save record is listed as text rows, edited and written back. The first tests need
 * no open editor: they cover which members a tab lists and how a type descriptor turns text into
 * JSON and back. The fixture then puts a record into the global DataManager::PlayerData and opens
 * the tool on it. Its tests press a tab, change inputs or press buttons, run Save, and compare the
 * live record and the status line. Edits stay staged across tabs and reach the live record only
 * through Save.
 */
#include "development_tool/save_record_editor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/save_test_support.h"
#include "development_tool/development_tool_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace game {
namespace {

using testing::RunToEnd;

TEST(SaveRecordEditorTabsTest, EachTabListsItsMembersByNameWithFriendlyLabels) {
    // Keeps the order in which the tab returns its members, so the lists below check the order as
    // well as the names.
    auto names = [](const char* tab) {
        std::vector<std::string> listed;
        for (const SaveMemberDescriptor* member : SaveRecordEditor::GetFieldsForTab(tab))
            listed.push_back(member->name);
        return listed;
    };
    // CreateTimeString has the creation-date controls instead of a row.
    EXPECT_EQ(names("Profile"),
              (std::vector<std::string>{"AvatarId", "AvatarOwnedList", "DeviceId", "FrameId",
                                        "FrameOwnedList", "LastLoginTimeString", "NewAvatarOwnedList",
                                        "NewFrameOwnedList", "NickName"}));
    EXPECT_EQ(names("Progress"),
              (std::vector<std::string>{"ClaimWinFree", "DayPlayCount", "IsLoseFirst", "LevelDisplay",
                                        "LevelProgress", "TimePlayInGame"}));
    EXPECT_EQ(names("Resources"), (std::vector<std::string>{"CurrentHeart", "InfiniteHeartTimeString",
                                                            "LastGetFreeGoldTimeString", "MaxHeart"}));
    EXPECT_EQ(names("Gameplay"),
              (std::vector<std::string>{"BoosterData", "GameResources", "MainMenuUpgradeData", "PlayerStats",
                                        "PlayerUpgradeStats", "SelectedHeroId"}));
    const std::vector<std::string> other = names("Other");
    // Only the order and two samples are checked here, so this tab can gain members without a
    // change to the test.
    EXPECT_TRUE(std::ranges::is_sorted(other));
    EXPECT_NE(std::ranges::find(other, "EquipmentOwnedList"), other.end());
    EXPECT_NE(std::ranges::find(other, "X2SpeedFundSource"), other.end());
    // Protected members are on no tab.
    for (const char* tab : {"Profile", "Progress", "Resources", "Gameplay", "Other"})
        for (const std::string& name : names(tab))
            EXPECT_FALSE(SaveRecordEditor::ProtectedFieldNames().contains(name));
    EXPECT_EQ(SaveRecordEditor::ProtectedFieldNames().size(), 12u);
    EXPECT_EQ(FriendlyFieldName("LastLoginTimeString"), "Last Login Time String");
    EXPECT_EQ(FriendlyFieldName("SelectedHeroId"), "Selected Hero ID");
}

// One row of the conversion table. The formatted text is made from the parsed value and can differ
// from the typed one: "1e2" comes back as "100". It is not looked at when the text does not parse.
struct ConversionCase {
    const SaveTypeDescriptor* type;
    std::string text;
    nlohmann::json parsed;  // null: the text does not parse
    std::string formatted;
};

TEST(SaveRecordEditorConversionTest, TextsParseAndFormatCultureIndependently) {
    // The integer rows sit on the limits: 9223372036854775807 is the largest int64_t and one more
    // is refused, as is -2147483649, one below the smallest int32_t. Booleans ignore case and
    // outer spaces, an enum takes a name or a number, and Text keeps its spaces. A decimal comma,
    // as in "1,5", is refused.
    const ConversionCase cases[] = {
        {&SaveTypeOf<bool>(), " TRUE ", true, "True"},
        {&SaveTypeOf<bool>(), "yes", nullptr, ""},
        {&SaveTypeOf<ResourceTypes>(), "gem", 1, "1"},
        {&SaveTypeOf<ResourceTypes>(), "4", 4, "4"},
        {&SaveTypeOf<ResourceTypes>(), "Gems", nullptr, ""},
        {&SaveTypeOf<int64_t>(), "9223372036854775807", INT64_MAX, "9223372036854775807"},
        {&SaveTypeOf<int64_t>(), "9223372036854775808", nullptr, ""},
        {&SaveTypeOf<int32_t>(), "-2147483649", nullptr, ""},
        {&SaveTypeOf<int32_t>(), "12.5", nullptr, ""},
        {&SaveTypeOf<float>(), "1e2", 100.0, "100"},
        {&SaveTypeOf<float>(), "0.6", static_cast<double>(0.6f), "0.6"},
        {&SaveTypeOf<float>(), "1,5", nullptr, ""},
        {&SaveTypeOf<Text>(), " as typed ", " as typed ", " as typed "},
        {&SaveTypeOf<Nested<HeroMasteryData>>(), R"({"HeroID": 7, "LevelMastery": 3})",
         nlohmann::json{{"HeroID", 7}, {"LevelMastery", 3}}, "{\n  \"HeroID\": 7,\n  \"LevelMastery\": 3\n}"},
        {&SaveTypeOf<Nested<HeroMasteryData>>(), R"({"HeroID": "seven"})", nullptr, ""},
        {&SaveTypeOf<Nested<HeroMasteryData>>(), "{not json", nullptr, ""},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.type->typeName + " '" + c.text + "'");
        if (c.parsed.is_null()) {
            EXPECT_THROW(ParseValue(c.text, *c.type, "Member"), SaveEditError);
            continue;
        }
        const nlohmann::json parsed = ParseValue(c.text, *c.type, "Member");
        EXPECT_EQ(parsed, c.parsed);
        EXPECT_EQ(FormatValue(parsed, *c.type), c.formatted);
    }
    // A member without a value shows as an empty text, not as the word null.
    EXPECT_EQ(FormatValue(nullptr, SaveTypeOf<Text>()), "");
    // EXPECT_THROW checks the type alone, so the error is caught by hand to read its message. It
    // starts with the member name passed in, which is how the status line can tell which field is
    // wrong.
    try {
        ParseValue("abc", SaveTypeOf<int32_t>(), "LevelProgress");
        FAIL();
    } catch (const SaveEditError& error) {
        EXPECT_EQ(std::string(error.what()), "LevelProgress: not a whole number");
    }
}

// The editor open on a loaded save record: 50 gold and 8 gems, a purchase recorded.
class SaveRecordEditorRowsTest : public ::testing::Test {
protected:
    SaveRecordEditorRowsTest() {
        PlayerData record;
        // List items are numbered from 1 in the editor, so gold is Item 1 and gems are Item 2.
        record.GameResources->Resources = std::vector<Nested<ResourceData>>{
            ResourceData{ResourceTypes::Gold, 50, 0}, ResourceData{ResourceTypes::Gem, 8, 0}};
        record.AvatarOwnedList = std::vector<int32_t>{1, 2, 3};
        record.LevelProgress = 4;
        // The record has to be in place before the editor opens on it.
        DataManager::PlayerData = record;
        DevelopmentToolController::OpenEditor();
        tool = DevelopmentToolController::Instance();
    }
    // The record is global; left set, it would still be there for the next test.
    ~SaveRecordEditorRowsTest() override { DataManager::PlayerData.reset(); }

    // The input of the row `row` inside the nested-list item `item` ("Item 2").
    engine::InputField* NestedInput(const std::string& item, const std::string& row) const {
        // Row names such as Value can repeat from item to item, so a matching input counts only if
        // one of its parents is named after the item. The result is null when none fits, so
        // callers check it before use.
        for (const DevelopmentToolControl& control : tool->Controls()) {
            if (control.kind != DevelopmentToolControlKind::Input || control.row != row || !control.object)
                continue;
            for (engine::Transform* at = control.object->transform(); at != nullptr; at = at->parent())
                if (at->gameObject()->name() == item)
                    return control.object->GetComponent<engine::InputField>();
        }
        return nullptr;
    }
    // Runs the save to its end, so the record and the status can be read right after.
    void Save() { RunToEnd(host, tool->Save()); }

    engine::TestHost host;
    DevelopmentToolController* tool = nullptr;
};

TEST_F(SaveRecordEditorRowsTest, TabsShowTheirRowsInOrderAndSaveWritesTheEdits) {
    ASSERT_TRUE(tool->Press("Progress", "Tabs"));
    EXPECT_EQ(tool->FieldRows(),
              (std::vector<std::string>{"ClaimWinFree", "DayPlayCount", "IsLoseFirst", "LevelDisplay",
                                        "LevelProgress", "TimePlayInGame"}));
    ASSERT_NE(tool->Input("IsLoseFirst"), nullptr);
    EXPECT_EQ(tool->Input("IsLoseFirst")->text(), "False");
    // The text is set without ending the edit; Save has to take it up all the same.
    tool->Input("LevelProgress")->SetText("12");
    Save();
    EXPECT_EQ(DataManager::PlayerData->LevelProgress, 12);
    EXPECT_EQ(tool->Status(), "Đã lưu local và gửi đồng bộ server.");
}

TEST_F(SaveRecordEditorRowsTest, TwoQuickClicksOnOneRemoveTakeOneItem) {
    ASSERT_TRUE(tool->Press("Profile", "Tabs"));
    const DevelopmentToolControl* first = tool->FindControl("REMOVE", "AvatarOwnedList/Item 1");
    ASSERT_NE(first, nullptr);
    // Taken before the first press, because that press rebuilds the rows and this button is no
    // longer among them.
    const engine::Ref<engine::Button> button = first->object->GetComponent<engine::Button>();
    button->Press();
    // The second click reaches the button of the earlier build: nothing more is removed.
    button->Press();
    // The list [1, 2, 3] loses its first item once; a second removal would leave [3]. The rebuilt
    // rows are numbered anew, so Item 1 now holds 2.
    EXPECT_EQ(tool->Editor().Staged("AvatarOwnedList"), nlohmann::json::array({2, 3}));
    EXPECT_EQ(tool->Input("AvatarOwnedList/Item 1")->text(), "2");
    Save();
    EXPECT_EQ(DataManager::PlayerData->AvatarOwnedList, (std::vector<int32_t>{2, 3}));
}

TEST_F(SaveRecordEditorRowsTest, AFieldThatDoesNotParseLeavesEveryEditUnapplied) {
    ASSERT_TRUE(tool->Press("Gameplay", "Tabs"));
    engine::InputField* gems = NestedInput("Item 2", "Value");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->text(), "8");
    gems->SetText("999");
    // Gems have no row on the Other tab, so the edit is ended here and must stay staged across the
    // switch.
    gems->EndEdit();
    ASSERT_TRUE(tool->Press("Other", "Tabs"));
    ASSERT_NE(tool->Input("X2SpeedEndTimeSeconds"), nullptr);
    tool->Input("X2SpeedEndTimeSeconds")->SetText("2024-13-01");
    Save();
    EXPECT_EQ(tool->Status(), "Không thể lưu: X2SpeedEndTimeSeconds: not a whole number");
    // 999 is a valid value, yet it is not written: one field that fails to parse stops the whole
    // save before the record changes.
    EXPECT_EQ(DataManager::PlayerData->GameResources->GetResource(ResourceTypes::Gem), 8);
    EXPECT_EQ(DataManager::PlayerData->X2SpeedEndTimeSeconds, 0);
    // Mended, the same SAVE writes both.
    tool->Input("X2SpeedEndTimeSeconds")->SetText("1700000000");
    // The gem edit is not typed again; it outlasted the failed save.
    Save();
    EXPECT_EQ(DataManager::PlayerData->GameResources->GetResource(ResourceTypes::Gem), 999);
    EXPECT_EQ(DataManager::PlayerData->X2SpeedEndTimeSeconds, 1700000000);
}

TEST_F(SaveRecordEditorRowsTest, APurchaseAndALinkMadeWhileTheEditorIsOpenSurviveSave) {
    ASSERT_TRUE(tool->Press("Progress", "Tabs"));
    tool->Input("LevelProgress")->SetText("9");
    // Meanwhile the store and the account link change the live record.
    DataManager::PlayerData->TransactionDataList->push_back(TransactionData{});
    DataManager::PlayerData->RemoveImperativeAds = true;
    DataManager::PlayerData->GoogleId = "linked-account";
    DataManager::PlayerData->GameResources->ChangeResource(ResourceTypes::Gem, 100);
    // Save must write the edited members into the live record, not put back a copy from when the
    // editor opened. Such a copy would lose the purchase and the link and return the gems from 108
    // to 8.
    Save();
    EXPECT_EQ(DataManager::PlayerData->LevelProgress, 9);
    EXPECT_EQ(DataManager::PlayerData->TransactionDataList->size(), 1u);
    EXPECT_TRUE(DataManager::PlayerData->RemoveImperativeAds);
    EXPECT_EQ(DataManager::PlayerData->GoogleId, "linked-account");
    // Members nobody edited in the tool keep what the game wrote.
    EXPECT_EQ(DataManager::PlayerData->GameResources->GetResource(ResourceTypes::Gem), 108);
}

TEST_F(SaveRecordEditorRowsTest, DictionariesAndPermanentDataAreReadOnly) {
    ASSERT_TRUE(tool->Press("Other", "Tabs"));
    // A read-only row is found by its whole label: the friendly name, a dash and the reason.
    const DevelopmentToolControl* dictionary =
        tool->FindControl("Challenge Progress List — Dictionary data is not supported by this tool yet");
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->kind, DevelopmentToolControlKind::ReadOnly);
    ASSERT_TRUE(tool->Press("Gameplay", "Tabs"));
    EXPECT_NE(
        tool->FindControl("Selected Hero ID — Dữ liệu vĩnh viễn không chỉnh tại đây. Dùng tab Hero hoặc menu "
                          "nâng cấp."),
        nullptr);
    // The tab still lists SelectedHeroId, but without an input there is no text that Save could
    // take an edit from.
    EXPECT_EQ(tool->Input("SelectedHeroId"), nullptr);
}

}  // namespace
}  // namespace game
