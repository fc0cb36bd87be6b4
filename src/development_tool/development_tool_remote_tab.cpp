// The Remote tab of the development tool: points the remote-data download at another site or data version,
// lists the versions the site offers for this platform, reloads all remote data and applies it at once.
// Nothing changes outside the tool until "TẢI & ÁP DỤNG" writes the endpoint's override.
#include <fmt/format.h>

#include <exception>
#include <utility>

#include "account/game_server_settings.h"
#include "config/config_holder.h"
#include "config/remote_data/app_identity.h"
#include "config/remote_data/remote_data_endpoint.h"
#include "config/remote_data/remote_data_manager.h"
#include "config/remote_data/remote_version_catalog.h"
#include "config/remote_data/text_trim.h"
#include "data/data_manager.h"
#include "development_tool/development_tool_controller.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

constexpr engine::Vector4 kDescriptionColour{0.8f, 0.85f, 0.9f, 1.0f};
constexpr engine::Vector4 kNoteColour{1.0f, 0.85f, 0.6f, 1.0f};
constexpr engine::Vector4 kChooserColour{0.18f, 0.28f, 0.42f, 1.0f};
constexpr engine::Vector4 kChosenVersionColour{0.12f, 0.55f, 0.35f, 1.0f};
constexpr engine::Vector4 kOtherVersionColour{0.24f, 0.34f, 0.48f, 1.0f};
constexpr engine::Vector4 kApplyColour{0.12f, 0.48f, 0.28f, 1.0f};
constexpr engine::Vector4 kDefaultUrlColour{0.35f, 0.35f, 0.4f, 1.0f};

constexpr const char* kApplyLabel = "TẢI & ÁP DỤNG";
constexpr const char* kBusyLabel = "ĐANG XỬ LÝ...";
constexpr const char* kBusyRefusal = "Đang xử lý, đợi xong rồi bấm lại.";
constexpr const char* kAddressRefusal =
    "Base URL phải là https, hoặc http tới chính máy này (localhost, 127.x.x.x, [::1]).";

// An unset field counts as empty text, so the callers have one case to test instead of two.
std::string Trimmed(const std::optional<std::string>& text) {
    return std::string(TrimWhiteSpace(text.value_or("")));
}

}  // namespace

// The project's default address passes by exact match after trimming, whatever its scheme; another
// address must satisfy the game server's address rule. The version fetch and the apply both ask
// here before they use a typed address.
bool DevelopmentToolController::IsAllowedRemoteDataAddress(std::string_view baseUrl,
                                                           const RemoteDataSettingsSO& settings) {
    const std::string_view url = TrimWhiteSpace(baseUrl);
    return url == RemoteDataEndpoint::DefaultBaseUrl(&settings) || GameServerSettings::IsAllowedAddress(url);
}

// Builds the tab from the controller's remote fields, which keep the typed texts, the version list
// and the dropdown's state from one rebuild to the next. Handlers that change what is shown write
// those fields and then call RefreshRemoteDataTab instead of touching the rows.
void DevelopmentToolController::CreateRemoteDataTab() {
    const std::optional<RemoteDataSettingsSO> loaded = RemoteDataManager::LoadSettings();
    if (!loaded) {
        CreateReadOnlyRow(Content(), "RemoteData", "Không tìm thấy Resources/RemoteDataSettings.");
        return;
    }
    const RemoteDataSettingsSO& settings = *loaded;
    // Filled only while unset, since a rebuild must not overwrite what the tester typed. Resetting
    // the two fields is therefore the way to get the endpoint's values back into the inputs.
    if (!remoteBaseUrl_) remoteBaseUrl_ = RemoteDataEndpoint::EffectiveBaseUrl(&settings);
    if (!remoteVersionPath_) remoteVersionPath_ = RemoteDataEndpoint::EffectiveVersionPath(&settings);

    // The automatic fetch goes first, so that the rows below already show it running (or its answer when
    // it needed no wait); a rebuild it asks for while the rows are made would only repeat them.
    remoteTabBuilding_ = true;
    if (!remoteAutoFetchDone_ && !remoteVersionEntries_ && !remoteBusy_ && !IsBlank(*remoteBaseUrl_)) {
        // Marked before the fetch starts, so a fetch that ends without a list is not started again
        // by the very rebuild it asks for.
        remoteAutoFetchDone_ = true;
        RemoteDataFetchVersions().Forget();
    }

    const std::string platform = settings.GetPlatformFolder();
    const std::string defaultBaseUrl = RemoteDataEndpoint::DefaultBaseUrl(&settings);
    const std::string location = RemoteDataManager::Instance().CurrentLocation();
    CreateRemoteDataHeader(
        "Đang dùng", "Build " + AppIdentity::Version() + "  |  platform: " + platform + "  |  " +
                         (RemoteDataEndpoint::HasOverride() ? "URL TEST (override)"
                                                            : "URL mặc định trong RemoteDataSettings") +
                         "\nNguồn: " + (location.empty() ? "(chưa cấu hình / chưa chạy)" : location) + "\n" +
                         RemoteDataManager::Instance().GetStatusSummary());

    CreateRemoteDataHeader("1. Base URL (thư mục dự án)",
                           "Chứa versions.json và các thư mục version. Mặc định: " +
                               (defaultBaseUrl.empty() ? std::string("(trống)") : defaultBaseUrl));
    // The handler only stores the text. A rebuild at each keystroke would replace the input while
    // the tester is typing in it.
    CreateRemoteDataInput("RemoteDataBaseUrl", remoteBaseUrl_,
                          [this](const std::string& text) { remoteBaseUrl_ = text; });
    engine::Transform* baseButtons = CreateHorizontalRow("RemoteDataBaseButtons", 72);
    SizeElement(
        CreateButton(
            baseButtons, "LẤY DANH SÁCH VERSION", [this] { RemoteDataFetchVersions().Forget(); }, kBlue)
            ->gameObject(),
        0, 0);
    SizeElement(CreateButton(
                    baseButtons, "URL MẶC ĐỊNH",
                    [this] {
                        // The settings are loaded again because this handler runs long after the
                        // method has returned, when the local settings no longer exist.
                        const std::optional<RemoteDataSettingsSO> current = RemoteDataManager::LoadSettings();
                        remoteBaseUrl_ = RemoteDataEndpoint::DefaultBaseUrl(current ? &*current : nullptr);
                        // The list and the message belong to the previous address. Dropping them
                        // together with the flag lets the rebuild fetch the default site's list,
                        // unless another operation is running.
                        remoteVersionEntries_.reset();
                        remoteVersionMessage_.reset();
                        remoteAutoFetchDone_ = false;
                        RefreshRemoteDataTab();
                    },
                    kDefaultUrlColour)
                    ->gameObject(),
                0, 0);

    CreateRemoteDataHeader("2. Version path (" + settings.VersionPathTemplate + ")",
                           "Chọn version của platform " + platform +
                               " lấy từ versions.json, hoặc gõ tay vào ô bên dưới. Mặc định của bản build: " +
                               RemoteDataEndpoint::DefaultVersionPath(&settings));
    // The dropdown and the input below it share remoteVersionPath_, so a version picked from the
    // list appears in the input after the rebuild.
    CreateRemoteDataDropdown(settings);
    CreateRemoteDataInput("RemoteDataVersionPath", remoteVersionPath_,
                          [this](const std::string& text) { remoteVersionPath_ = text; });
    if (remoteVersionMessage_ && !remoteVersionMessage_->empty()) {
        engine::Text* message =
            CreateText(Content(), *remoteVersionMessage_, 22, engine::TextAlignment::MiddleLeft);
        message->SetColor(kDescriptionColour);
        message->gameObject()->SetName("RemoteDataVersionMessage");
    }

    CreateRemoteDataHeader("3. Áp dụng",
                           "Tải lại toàn bộ data từ URL trên (xóa cache cũ) và dùng ngay. Stage hiện tại đổi "
                           "theo data mới nếu đang "
                           "ở Main Menu; đang chạy run thì data mới áp dụng từ run/stage kế tiếp.");
    engine::Transform* applyButtons = CreateHorizontalRow("RemoteDataApplyButtons", 84);
    // Both handlers hold their own copy of the settings, because the local one ends with this
    // method. The buttons stay clickable while busy; RemoteDataApply itself refuses the second
    // call.
    SizeElement(
        CreateButton(
            applyButtons, remoteBusy_ ? kBusyLabel : kApplyLabel,
            [this, settings] { RemoteDataApply(settings, RemoteDataApplyMode::TypedEndpoint).Forget(); },
            kApplyColour)
            ->gameObject(),
        0, 0);
    SizeElement(
        CreateButton(
            applyButtons, "VỀ MẶC ĐỊNH",
            [this, settings] { RemoteDataApply(settings, RemoteDataApplyMode::ResetToDefault).Forget(); },
            kRed)
            ->gameObject(),
        0, 0);
    // Refreshes may rebuild the tab again from here on.
    remoteTabBuilding_ = false;
}

void DevelopmentToolController::CreateRemoteDataHeader(const std::string& title,
                                                       const std::string& description) {
    CreateSectionHeader(title, description);
}

// Makes an input on a row of its own. An unset text is shown as empty, and wrapping is off so that
// a long address stays on one line.
engine::InputField* DevelopmentToolController::CreateRemoteDataInput(
    const std::string& row, const std::optional<std::string>& text,
    std::function<void(const std::string&)> onChanged) {
    engine::InputField* input = CreateInput(CreateHorizontalRow(row, 66), text.value_or(""), false);
    SizeElement(input->gameObject(), 0, 0);
    if (engine::Text* shown = input->textComponent.Get()) {
        shown->SetFontSize(26);
        shown->SetWrap(false);
    }
    if (engine::Text* placeholder = input->placeholder.Get()) placeholder->SetFontSize(26);
    input->onValueChanged().AddListener(
        engine::Delegate<const std::string&>::Closure(input, std::move(onChanged)));
    return input;
}

// Adds the chooser button and, while it is open, one button per version. The rows are ordinary tab
// content, so opening, closing and choosing each need a rebuild.
void DevelopmentToolController::CreateRemoteDataDropdown(const RemoteDataSettingsSO& settings) {
    const std::string chosenPath = remoteVersionPath_.value_or("");
    std::string label = IsBlank(chosenPath) ? "(chọn version)" : chosenPath;
    // The list only supplies a readable label. A path typed by hand that matches no entry is shown
    // as typed.
    if (remoteVersionEntries_) {
        for (const RemoteVersionEntry& entry : *remoteVersionEntries_)
            if (entry.path == chosenPath) {
                label = entry.Label();
                break;
            }
    }
    label += remoteDropdownOpen_ ? "  ▲" : "  ▼";
    engine::Transform* chooserRow = CreateHorizontalRow("RemoteDataVersionChooser", 72);
    SizeElement(CreateButton(
                    chooserRow, label,
                    [this] {
                        remoteDropdownOpen_ = !remoteDropdownOpen_;
                        RefreshRemoteDataTab();
                    },
                    kChooserColour)
                    ->gameObject(),
                0, 0);
    if (!remoteDropdownOpen_) return;

    auto note = [this](const std::string& text) {
        engine::Text* shown = CreateText(Content(), text, 24, engine::TextAlignment::MiddleLeft);
        shown->SetColor(kNoteColour);
    };
    // Unset and empty are different states: unset means that no fetch has delivered a result since
    // the last reset, empty that the result held no entries.
    if (!remoteVersionEntries_) {
        note("Chưa có danh sách. Bấm LẤY DANH SÁCH VERSION.");
        return;
    }
    if (remoteVersionEntries_->empty()) {
        note("versions.json không có version nào cho platform " + settings.GetPlatformFolder() + ".");
        return;
    }
    const std::string buildPath = RemoteDataEndpoint::DefaultVersionPath(&settings);
    for (const RemoteVersionEntry& entry : *remoteVersionEntries_) {
        // Copied for the handler, since a later fetch replaces the list that the entry belongs to.
        const std::string path = entry.path;
        engine::Transform* row = CreateHorizontalRow("RemoteDataVersion", 62);
        SizeElement(CreateButton(
                        row, entry.Label() + (path == buildPath ? "   ← bản build này" : ""),
                        [this, path] {
                            remoteVersionPath_ = path;
                            remoteDropdownOpen_ = false;
                            RefreshRemoteDataTab();
                        },
                        path == chosenPath ? kChosenVersionColour : kOtherVersionColour)
                        ->gameObject(),
                    0, 0);
    }
}

// Rebuilds the tab only while it is on screen. A fetch or reload can end after the tester has
// moved on, and selecting Remote then would pull them back. The building flag stops the automatic
// fetch, which starts inside CreateRemoteDataTab, from building the tab within itself.
void DevelopmentToolController::RefreshRemoteDataTab() {
    if (remoteTabBuilding_ || CurrentTab() != "Remote" || !EditorShown()) return;
    SelectTab("Remote");
}

// Fetches the version list for the address in the input and leaves the outcome in the remote
// fields. It shares remoteBusy_ with RemoteDataApply, so the two never overlap; called while busy
// it ends silently, whereas the apply tells the tester.
engine::Task<void> DevelopmentToolController::RemoteDataFetchVersions() {
    if (remoteBusy_) co_return;
    const std::optional<RemoteDataSettingsSO> settings = RemoteDataManager::LoadSettings();
    if (!settings) co_return;
    const std::string baseUrl = Trimmed(remoteBaseUrl_);
    // A blank address skips this rule and goes to the catalog as it is.
    if (!IsBlank(baseUrl) && !IsAllowedRemoteDataAddress(baseUrl, *settings)) {
        remoteVersionMessage_ = kAddressRefusal;
        SetStatus(kAddressRefusal);
        RefreshRemoteDataTab();
        co_return;
    }
    const std::string platform = settings->GetPlatformFolder();
    // The controller can be gone by the time the download ends. This reference is tested after the
    // wait, on the normal and on the error path, before a member is touched.
    const engine::Ref<DevelopmentToolController> self = this;
    remoteBusy_ = true;
    remoteVersionMessage_ = "Đang tải danh sách version...";
    RefreshRemoteDataTab();
    try {
        engine::Task<RemoteVersionListResult> fetch =
            RemoteVersionCatalog::FetchAsync(baseUrl, settings, platform);
        const RemoteVersionListResult result = co_await std::move(fetch);
        if (!self) co_return;
        // Taken over even when the result carries an error, so the earlier list does not stay
        // beside the error message.
        remoteVersionEntries_ = result.Entries;
        const std::string url = result.Url.value_or("");
        if (result.Ok()) {
            remoteVersionMessage_ =
                fmt::format("Tìm thấy {} version cho platform {} ({})", result.Entries.size(), platform, url);
            // Opened only when there is something to choose; otherwise the dropdown stays as the
            // tester left it.
            if (!result.Entries.empty()) remoteDropdownOpen_ = true;
        } else {
            remoteVersionMessage_ = result.Error.value_or("") + (url.empty() ? "" : "\n" + url);
        }
    } catch (const std::exception& error) {
        if (!self) co_return;
        remoteVersionMessage_ = std::string("Lỗi: ") + error.what();
    }
    // Cleared before the refresh, because the rebuild reads it for the apply button's label.
    remoteBusy_ = false;
    SetStatus(remoteVersionMessage_.value_or(""));
    RefreshRemoteDataTab();
}

// Writes or clears the endpoint's override, reloads all remote data and hands it to the game. The
// settings come by value because the refresh below replaces the button, and with it the handler
// holding the original, while this coroutine still runs.
engine::Task<void> DevelopmentToolController::RemoteDataApply(RemoteDataSettingsSO settings,
                                                              RemoteDataApplyMode mode) {
    if (remoteBusy_) {
        // One reload at a time: the one running keeps the status line once it ends.
        SetStatus(kBusyRefusal);
        co_return;
    }
    if (mode == RemoteDataApplyMode::ResetToDefault) {
        // Has to happen before the refresh, whose rebuild fills the two emptied inputs from the
        // endpoint's effective values.
        RemoteDataEndpoint::ClearOverride();
        remoteBaseUrl_.reset();
        remoteVersionPath_.reset();
        remoteVersionEntries_.reset();
        remoteVersionMessage_.reset();
        // The first refresh below finds remoteBusy_ set, so the automatic fetch starts at the
        // earliest with the refresh after the reload.
        remoteAutoFetchDone_ = false;
    } else {
        std::string baseUrl = Trimmed(remoteBaseUrl_);
        // Slashes at the ends go as well, so "/1.2/" equals a default of "1.2" in the comparison
        // below.
        std::string versionPath(TrimWhiteSpaceAndSlashes(remoteVersionPath_.value_or("")));
        if (baseUrl.empty()) {
            SetStatus("Base URL đang trống.");
            co_return;
        }
        // The checks stand before SetOverride, so a refused address leaves the endpoint's override
        // as it was.
        if (!IsAllowedRemoteDataAddress(baseUrl, settings)) {
            SetStatus(kAddressRefusal);
            co_return;
        }
        // To the endpoint an empty value means "no override": the build's defaults are not pinned.
        if (baseUrl == RemoteDataEndpoint::DefaultBaseUrl(&settings)) baseUrl.clear();
        // Each value is compared on its own: a test site with the build's default version
        // overrides the address alone, and the path keeps following the build.
        if (versionPath == RemoteDataEndpoint::DefaultVersionPath(&settings)) versionPath.clear();
        RemoteDataEndpoint::SetOverride(baseUrl, versionPath);
    }
    const engine::Ref<DevelopmentToolController> self = this;
    // Must be set before the polling starts, as the poll loop ends at once when it finds the flag
    // clear.
    remoteBusy_ = true;
    RefreshRemoteDataTab();
    try {
        SetStatus("Đang tải data remote...");
        RemoteDataPollStatus().Forget();
        engine::Task<std::string> reload =
            RemoteDataManager::Instance().ReloadAsync(kRemoteDataReloadTimeoutSeconds);
        const std::string summary = co_await std::move(reload);
        if (!self) co_return;
        // Reached only when the reload returns. An exception skips it, and the game keeps the
        // segment and stage it had.
        ApplyRemoteDataToGameState();
        SetStatus(summary + "\n" + RemoteDataManager::Instance().CurrentLocation());
    } catch (const std::exception& error) {
        if (!self) co_return;
        SetStatus(std::string("Lỗi tải data remote: ") + error.what());
    }
    // Ends the poll loop at its next test and lets the next fetch or apply in.
    remoteBusy_ = false;
    RefreshRemoteDataTab();
}

// Runs beside the reload and rewrites the status line at each interval. Both conditions are tested
// again after each wait: the controller may be gone, or the reload may have ended and put its own
// summary on the line.
engine::Task<void> DevelopmentToolController::RemoteDataPollStatus() {
    const engine::Ref<DevelopmentToolController> self = this;
    while (self && remoteBusy_) {
        SetStatus("Đang tải: " + RemoteDataManager::Instance().GetStatusSummary());
        // Real time keeps the progress moving even when game time is paused or slowed.
        co_await engine::Delay(kRemoteDataStatusPollSeconds, engine::DelayType::Realtime);
    }
}

// Carries the reloaded data into the state already in memory, as far as the current situation
// allows. The user segment is refreshed even without a save record; the stage needs one, because
// it is looked up by the player's level.
void DevelopmentToolController::ApplyRemoteDataToGameState() {
    const engine::Ref<ConfigHolder>& holder = ConfigHolder::Instance();
    if (!holder) return;
    holder->RefreshUserSegment();
    if (!DataManager::PlayerData) return;
    const engine::Ref<GameplayManager>& run = GameplayManager::Instance();
    // A run in progress keeps the stage config it started with. No gameplay manager at all is
    // treated like the main menu.
    if (run && run->CurrentState() != GameplayState::MainMenu) return;
    // When the new data has no stage for the level, the previous config stays in place instead of
    // becoming null.
    if (std::shared_ptr<StageConfigSO> stage = holder->GetStageConfig(DataManager::PlayerData->LevelProgress))
        GameplayManager::CurrentStageConfig = std::move(stage);
}

}  // namespace game
