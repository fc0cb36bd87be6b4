// The development tool's controls of the player's identity: the creation date and its user segment (Profile
// tab), the test-account switch (Other tab) and REMOVE ACCOUNT (footer).
#include <exception>
#include <utility>

#include "account/game_server_settings.h"
#include "account/request_response_handler.h"
#include "account/session_manager.h"
#include "config/config_holder.h"
#include "config/game_config.h"
#include "config/remote_data/user_segment.h"
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "development_tool/development_tool_controller.h"
#include "engine/host.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/text/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace game {
namespace {

constexpr const char* kCreateTimeFormatMessage =
    "Sai format. Dùng yyyy-MM-dd hoặc yyyy-MM-dd HH:mm:ss (UTC).";

}  // namespace

// Accepts the two forms named in the format message, after trimming spaces, tabs and line ends.
// The longer pattern is tried first; the date-only pattern decides the result when that one fails.
// The invariant culture keeps the device's language out of the parsing.
std::optional<engine::DateTime> DevelopmentToolController::TryParseCreateTime(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    // With two leading blanks before "2024-05-01" and one after, the first kept index is 2 and the
    // last is 11, so the length is 11 - 2 + 1 = 10. The early return above ensures that both
    // searches find a character.
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    const engine::Culture& invariant = engine::Culture::Invariant();
    if (auto full = engine::DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm:ss", invariant)) return full;
    return engine::DateTime::TryParseExact(text, "yyyy-MM-dd", invariant);
}

// Picks one creation time that stands for a segment: the rule's end date, or its start date when
// the end is disabled or gives no date. Twelve hours are added, so an end of 2024-05-10 00:00
// becomes 2024-05-10 12:00. A null rule is accepted and gives no preset, as do an invalid rule and
// one without a range.
std::optional<engine::DateTime> DevelopmentToolController::TryGetSegmentPresetTime(
    const UserSegmentRule* rule) {
    if (rule == nullptr || !rule->IsValid() || !rule->HasRange()) return std::nullopt;
    std::optional<engine::DateTime> date = rule->EndDate.Enabled ? rule->EndDate.TryGetDate() : std::nullopt;
    if (!date && rule->StartDate.Enabled) date = rule->StartDate.TryGetDate();
    if (!date) return std::nullopt;
    return date->AddHours(12);
}

// Resolves the segment anew on each call from the current record, so the text follows a changed
// creation time. A missing configuration, a disabled one and one with no matching rule each get
// their own message, since the player ends up without a segment in each case.
std::string DevelopmentToolController::DescribeSegment() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const std::shared_ptr<UserSegmentConfigSO> config = holder ? holder->ActiveUserSegmentConfig() : nullptr;
    if (!config) return "Segment: chưa gán UserSegmentConfig trong ConfigHolder.";
    if (!config->Enabled) return "Segment: UserSegmentConfig đang tắt (Enabled = false), dùng config gốc.";
    // Without a record the rules are still asked, with a null pointer in its place.
    const PlayerData* record = DataManager::PlayerData ? &*DataManager::PlayerData : nullptr;
    if (const UserSegmentRule* rule = config->Resolve(record)) return "Segment khớp: " + rule->SegmentName;
    return "Segment: không khớp rule nào, dùng config gốc.";
}

std::string DevelopmentToolController::DescribeCreateDate() {
    const std::string createTime =
        DataManager::PlayerData ? DataManager::PlayerData->CreateTimeString.value_or("") : std::string();
    return "CreateTime hiện tại: " + createTime + "\n" + DescribeSegment();
}

// Builds the creation date block of the tab: the current value, a typed date with two ways to use
// it, a button for today and one preset per usable segment rule. The handlers run long after this
// method returns, so they hold Refs to the text and the input field and check them when tapped.
void DevelopmentToolController::CreateCreateDateControls() {
    if (!DataManager::PlayerData) {
        CreateReadOnlyRow(Content(), "Create Date", "Chưa có PlayerData.");
        return;
    }
    engine::Text* info = CreateText(Content(), DescribeCreateDate(), 27, engine::TextAlignment::MiddleLeft);
    info->gameObject()->SetName("CreateDateInfo");
    SizeElement(info->gameObject(), 0, 110);
    engine::Ref<engine::Text> infoRef = info;
    // Composes the text at the time of the call, so one copy of this function serves each button
    // below. It does nothing once the text object is gone.
    auto refresh = [infoRef] {
        if (engine::Text* text = infoRef.Get()) text->SetText(DescribeCreateDate());
    };

    engine::Transform* dateRow = CreateHorizontalRow("CreateDate", 72);
    SizeElement(CreateText(dateRow, "Create UTC", 28, engine::TextAlignment::MiddleLeft)->gameObject(), 190,
                0);
    engine::InputField* input =
        CreateInput(dateRow, DataManager::PlayerData->CreateTimeString.value_or(""), false);
    SizeElement(input->gameObject(), 0, 0);
    const engine::Ref<engine::InputField> inputRef = input;
    SizeElement(CreateButton(dateRow, "APPLY",
                             [this, inputRef, refresh] {
                                 engine::InputField* field = inputRef.Get();
                                 const auto time = field ? TryParseCreateTime(field->text()) : std::nullopt;
                                 if (!time) {
                                     SetStatus(kCreateTimeFormatMessage);
                                     return;
                                 }
                                 // The handler returns at once while the save goes on in the
                                 // detached task, which reports its result through the status
                                 // line.
                                 ApplyCreateTime(*time, inputRef, refresh).Forget();
                             },
                             {0.16f, 0.42f, 0.62f, 1.0f})
                    ->gameObject(),
                160, 0);

    // The buttons that fill a row take its width.
    engine::Button* getSegment = CreateButton(
        CreateHorizontalRow("CreateDateGetSegment", 72), "GET SEGMENT (theo Create UTC đang nhập)",
        [this, inputRef, refresh] { GetSegmentFromInput(inputRef.Get(), refresh); },
        {0.75f, 0.45f, 0.1f, 1.0f});
    SizeElement(getSegment->gameObject(), 0, 0);
    engine::Button* today =
        CreateButton(CreateHorizontalRow("CreateDateToday", 72), "HÔM NAY (không segment)",
                     [this, inputRef, refresh] {
                         ApplyCreateTime(engine::DateTime::UtcNow(), inputRef, refresh).Forget();
                     },
                     {0.2f, 0.5f, 0.3f, 1.0f});
    SizeElement(today->gameObject(), 0, 0);

    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const std::shared_ptr<UserSegmentConfigSO> config = holder ? holder->ActiveUserSegmentConfig() : nullptr;
    // The presets come last because they alone need the segment configuration; the rows above work
    // without it.
    if (!config) return;
    // A list entry may be empty. It is passed on as null, gives no preset and is skipped, so past
    // the check below the entry is known to hold a rule and can be dereferenced.
    for (const std::optional<UserSegmentRule>& rule : config->Config.Rules) {
        const std::optional<engine::DateTime> preset = TryGetSegmentPresetTime(rule ? &*rule : nullptr);
        if (!preset) continue;
        engine::Transform* row = CreateHorizontalRow("CreateDatePreset", 72);
        // Copied by value into the handler, because the preset itself ends with this pass of the
        // loop.
        const engine::DateTime time = *preset;
        engine::Button* segment = CreateButton(
            row, "SEGMENT: " + rule->SegmentName,
            [this, inputRef, refresh, time] { ApplyCreateTime(time, inputRef, refresh).Forget(); },
            {0.45f, 0.3f, 0.6f, 1.0f});
        SizeElement(segment->gameObject(), 420, 0);
        SizeElement(CreateText(row, rule->StartDate.ToString() + " → " + rule->EndDate.ToString(), 24,
                               engine::TextAlignment::MiddleLeft)
                        ->gameObject(),
                    0, 0);
    }
}

// Changes the record, resolves the segment, redraws the block and only then waits for the save. A
// failed save does not undo the change: the new time stays in the record in memory and the status
// shows the reason.
engine::Task<void> DevelopmentToolController::ApplyCreateTime(engine::DateTime time,
                                                              engine::Ref<engine::InputField> input,
                                                              std::function<void()> refresh) {
    // The buttons can outlive the record, for instance after ConfirmRemoveAccount has dropped it,
    // so its presence is tested again at the tap.
    if (!DataManager::PlayerData) {
        SetStatus("Chua co PlayerData.");
        co_return;
    }
    DataManager::PlayerData->CreateTimeString = DateTimeHelper::ToDefaultString(time);
    // Must follow the change of the record, since the segment is chosen from the record's creation
    // time.
    if (const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance()) holder->RefreshUserSegment();
    const std::string createTime = DataManager::PlayerData->CreateTimeString.value_or("");
    // Shows the stored form of the time, which can differ from what was typed, and replaces
    // whatever was in the field after a preset or today's button. Setting it without a notice
    // keeps the field's change handlers from running.
    if (engine::InputField* field = input.Get()) field->SetTextWithoutNotify(createTime);
    if (refresh) refresh();
    SetStatus("Đang lưu CreateTime...");
    // Taken before the wait, because the controller can be destroyed while the save runs. After
    // the wait the Ref is tested before any member is touched.
    const engine::Ref<DevelopmentToolController> self = this;
    engine::Task<std::string> save = SaveRecordFailure();
    const std::string failure = co_await std::move(save);
    if (!self) co_return;
    // An empty failure text means that the save succeeded.
    SetStatus(failure.empty() ? "Đã lưu CreateTime " + createTime + ". " + DescribeSegment()
                              : "Không thể lưu CreateTime: " + failure);
}

// Does the same as ApplyCreateTime up to the redraw but starts no save, so the typed time can be
// tried on the segment rules first. The time remains in the record in memory.
void DevelopmentToolController::GetSegmentFromInput(engine::InputField* input,
                                                    const std::function<void()>& refresh) {
    if (!DataManager::PlayerData) {
        SetStatus("Chua co PlayerData.");
        return;
    }
    // A null field counts as text that cannot be parsed and ends in the return below, so the field
    // can be used without another check further down.
    const auto time = input != nullptr ? TryParseCreateTime(input->text()) : std::nullopt;
    if (!time) {
        SetStatus(kCreateTimeFormatMessage);
        return;
    }
    DataManager::PlayerData->CreateTimeString = DateTimeHelper::ToDefaultString(*time);
    if (const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance()) holder->RefreshUserSegment();
    const std::string createTime = DataManager::PlayerData->CreateTimeString.value_or("");
    input->SetTextWithoutNotify(createTime);
    if (refresh) refresh();
    SetStatus("Đã lấy segment theo " + createTime + " (chưa lưu, áp dụng từ run kế tiếp). " +
              DescribeSegment());
}

// Builds the confirmation popup on the first tap and keeps it; later taps show the same one again.
// Nothing is removed until its confirm button starts ConfirmRemoveAccount.
void DevelopmentToolController::RemoveAccount() {
    if (confirmPopup_) {
        confirmPopup_->SetActive(true);
        return;
    }
    // One tap only asks: the removal needs the popup's confirmation.
    engine::GameObject* popup = CreatePanel(root_->transform(), {0.05f, 0.05f, 0.08f, 0.9f});
    popup->SetName("RemoveAccountConfirm");
    // Remembered before the buttons are made, as both of their handlers reach the popup through
    // this member.
    confirmPopup_ = popup;
    engine::GameObject* box = CreatePanel(popup->transform(), {0.2f, 0.27f, 0.36f, 1.0f});
    box->SetName("RemoveAccountBox");
    SetRect(box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 460.0f});
    auto* layout = box->AddComponent<engine::VerticalLayoutGroup>();
    engine::RectOffset padding;
    padding.left = padding.right = 44;
    padding.top = padding.bottom = 36;
    layout->SetPadding(padding);
    layout->SetSpacing(24);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandHeight(false);
    CreateText(
        box->transform(),
        "Xoá account này trên server và trên máy (save, tiến độ, phiên đăng nhập) rồi thoát game? Không thể "
        "hoàn tác.",
        30, engine::TextAlignment::MiddleCenter);
    CreateButton(
        box->transform(), "XÁC NHẬN XOÁ", [this] { ConfirmRemoveAccount().Forget(); }, kRed);
    // Cancelling only hides the popup, which leaves it ready for the next tap on the footer
    // button.
    CreateButton(box->transform(), "HUỶ", [this] { confirmPopup_->SetActive(false); },
                 {0.35f, 0.35f, 0.4f, 1.0f});
}

// Removes the account in a fixed order: server first, then files, preferences, session and record,
// and at last the quit. A refusal or a lost connection on the server side does not stop the local
// removal; it only changes the final message.
engine::Task<void> DevelopmentToolController::ConfirmRemoveAccount() {
    // Hidden before the first wait, so the confirm button is off the screen while the removal
    // runs.
    if (confirmPopup_) confirmPopup_->SetActive(false);
    const engine::Ref<DevelopmentToolController> self = this;
    const PlayerData* record = DataManager::PlayerData ? &*DataManager::PlayerData : nullptr;
    // Falls back to the configuration's device id when there is no record or its id is missing or
    // empty. The id is copied into a string here because the record is dropped further down.
    const std::string deviceId = record != nullptr && !record->DeviceId.value_or("").empty()
                                     ? *record->DeviceId
                                     : GameConfig::DeviceId();
    // Stays false both when no request is sent and when the request fails. The key flag below
    // tells the two apart for the final message.
    bool serverRemoved = false;
    const bool hasRemovalKey = !GameServerSettings::Current().AccountRemovalKey.empty();
    if (hasRemovalKey) {
        SetStatus("Đang xoá account local và server...");
        serverRemoved = co_await RequestResponseHandler::RemovePlayerOnServer(deviceId);
        if (!self) co_return;
    }
    // Only the player's own data goes: the save files, the progress preferences, the session and the record;
    // other files of the data folder stay.
    co_await LocalDatabaseManager::WipePlayerFilesAsync();
    for (const std::string& key : DataManager::PlayerProgressPrefKeys()) engine::PlayerPrefs::DeleteKey(key);
    engine::PlayerPrefs::DeleteKey(DataManager::InitDataLocalKey);
    engine::PlayerPrefs::DeleteKey(DataManager::PendingServerSaveKey);
    SessionManager::Clear();
    // Comes after the deletions so that one write stores them together, before the game quits.
    engine::PlayerPrefs::Save();
    // The record pointer taken at the top is dangling from here on and must not be used again.
    DataManager::PlayerData.reset();
    DataManager::ExistPlayerData = false;
    // Tested only after the clearing, not straight after the file wipe. A controller destroyed
    // during that wait thus does not leave the preferences, session or record behind; only the
    // message and the quit are skipped.
    if (!self) co_return;
    if (!hasRemovalKey) {
        SetStatus(
            "Đã xoá local; chưa cấu hình khoá xoá server (OSTIV_ACCOUNT_REMOVAL_KEY), bỏ qua server. Đang "
            "thoát...");
    } else {
        SetStatus(serverRemoved ? "Đã xoá account local và server. Đang thoát..."
                                : "Đã xoá local; server không phản hồi. Đang thoát...");
    }
    // Quitting runs every service's quit step: the event SDK stores what it holds and stops.
    if (QuitApplication) {
        // A hook that has been set takes the place of the host's quit. With neither a hook nor a
        // current host, the game keeps running with the message on display.
        QuitApplication();
    } else if (engine::Host* host = engine::Host::Current()) {
        host->Quit();
    }
}

// Sets the flag in the record first and saves after. If the save fails, the flag keeps its new
// value in memory and the tab is not rebuilt, so the old button still asks for the same value and
// a second tap tries the save again.
engine::Task<void> DevelopmentToolController::SetNativeStatusForDevelopment(bool native) {
    if (!DataManager::PlayerData) co_return;
    DataManager::PlayerData->IsNative = native;
    SetStatus("Saving IsNative status...");
    const engine::Ref<DevelopmentToolController> self = this;
    engine::Task<std::string> save = SaveRecordFailure();
    const std::string failure = co_await std::move(save);
    if (!self) co_return;
    if (!failure.empty()) {
        SetStatus("Could not save IsNative: " + failure);
        co_return;
    }
    SetStatus(native ? "IsNative enabled. IAP events are blocked."
                     : "IsNative disabled. IAP events are active.");
    // Rebuilds the tab, because the button's label, colour and target value were fixed when it was
    // made.
    SelectTab("Other");
}

void DevelopmentToolController::CreateNativeStatusControl() {
    if (!DataManager::PlayerData) return;
    CreateReadOnlyRow(Content(), "IAP Tracking",
                      "Enable IsNative to block IAP events for this test account.");
    // Captured by the handler as the value at build time: a button built while the flag is on asks
    // for off, however often it is tapped, until the tab is built again.
    const bool native = DataManager::PlayerData->IsNative;
    engine::Button* toggle = CreateButton(
        CreateHorizontalRow("IsNative", 72),
        native ? "IS NATIVE: ON - IAP BLOCKED" : "IS NATIVE: OFF - IAP ACTIVE",
        [this, native] { SetNativeStatusForDevelopment(!native).Forget(); }, native ? kRed : kGreen);
    SizeElement(toggle->gameObject(), 0, 0);
}

}  // namespace game
