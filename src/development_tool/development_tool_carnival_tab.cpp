// The Carnival tab of the development tool: the carnival's debug clock, cups, tasks and resets, its screen
// and the quick-patrol event, each run on the carnival service with its debug status reported after.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "development_tool/development_tool_controller.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "events/carnival/carnival_config_so.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_service.h"
#include "screens/carnival/mm_carnival_button.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr const char* kCarnivalTab = "Carnival";
// The runs that unlock the carnival when no configuration is assigned.
constexpr int kCarnivalDefaultUnlockRuns = 5;

}  // namespace

// Lays out five groups of controls. Each button is a label, an optional number shown in place of
// {0}, an action on the service and a colour. The action's bool says whether it took effect, and
// RunCarnivalAction reports it with the service's status.
void DevelopmentToolController::CreateCarnivalTab() {
    // The old entries belong to labels of the previous build of this tab, so they go before the
    // rows below add their own.
    carnivalLabelRefreshers_.clear();
    // Without a started event there is no carnival to drive (the service of a locked one refuses all).
    if (!CarnivalRuntime::TryInitialize() || !CarnivalRuntime::Service) {
        CreateCarnivalNotReadyRows();
        return;
    }
    SetStatus(CarnivalRuntime::Service->DebugStatus());

    CreateCarnivalHeader(
        "1. Thời gian",
        "Chọn số ngày rồi bấm TUA. Đồng hồ cheat chỉ nằm trong bộ nhớ, tắt game là về giờ thật.");
    // The row edits the controller's member directly and the button below reads it when tapped.
    // The choice therefore lives in the controller, not in the row.
    CreateCarnivalNumberRow("Số ngày", 1, 7, 1, carnivalAdvanceDays_);
    // With 3 days chosen, the first label reads "TUA 3 NGÀY". The null pointer of the second
    // button marks a label without a number.
    CreateCarnivalButtonRow({
        {"TUA {0} NGÀY", &carnivalAdvanceDays_,
         [this](CarnivalService& service) { return service.TryAdvanceDaysForDebug(carnivalAdvanceDays_); },
         kGreen},
        {"KẾT THÚC SỰ KIỆN", nullptr,
         [](CarnivalService& service) { return service.TryFinishEventForDebug(); }, kRed},
    });

    CreateCarnivalHeader(
        "2. Cộng cup",
        "Làm xong và đánh dấu đã nhận các nhiệm vụ chưa nhận (theo thứ tự ngày) cho đến khi đủ "
        "cup. Không phát thưởng nhiệm vụ.");
    CreateCarnivalNumberRow("Số cup", 1, 1000, 5, carnivalCupAmount_);
    // The service returns a number here, not a bool; zero or less is reported as an action that
    // did nothing.
    CreateCarnivalButtonRow({
        {"+{0} CUP", &carnivalCupAmount_,
         [this](CarnivalService& service) { return service.TryAddCupsForDebug(carnivalCupAmount_) > 0; },
         kGreen},
        {"ĐỦ HẾT CUP", nullptr,
         [](CarnivalService& service) {
             // The largest 32-bit number serves as an amount out of reach, so the adding ends when
             // there is nothing left to claim.
             return service.TryAddCupsForDebug(std::numeric_limits<int32_t>::max()) > 0;
         },
         kGreen},
    });

    CreateCarnivalHeader(
        "3. Nhiệm vụ",
        "Chọn ngày. LÀM XONG chỉ đưa tiến độ đủ để bấm Claim; ĐÃ NHẬN thì lên cup luôn (không "
        "phát thưởng).");
    CreateCarnivalNumberRow("Ngày", 1, 7, 1, carnivalTaskDay_);
    CreateCarnivalButtonRow({
        {"XONG NV NGÀY {0}", &carnivalTaskDay_,
         [this](CarnivalService& service) { return service.TryCompleteDayTasksForDebug(carnivalTaskDay_); },
         kBlue},
        {"ĐÃ NHẬN NV NGÀY {0}", &carnivalTaskDay_,
         [this](CarnivalService& service) {
             return service.TryClaimCompletedTasksForDebug(carnivalTaskDay_);
         },
         kGreen},
    });
    // The second button passes day 0, which lies outside the picker's 1 to 7 and here means no
    // single day: completed tasks are claimed whatever their day.
    CreateCarnivalButtonRow({
        {"XONG MỌI NHIỆM VỤ", nullptr,
         [](CarnivalService& service) { return service.TryCompleteAllTasksForDebug(); }, kBlue},
        {"ĐÃ NHẬN MỌI NV XONG", nullptr,
         [](CarnivalService& service) { return service.TryClaimCompletedTasksForDebug(0); }, kGreen},
    });

    CreateCarnivalHeader(
        "4. Reset",
        "Reset tiến độ giữ nguyên ngày bắt đầu; reset toàn bộ xoá luôn sự kiện (khởi động lại từ "
        "đầu).");
    CreateCarnivalButtonRow({
        {"RESET TIẾN ĐỘ", nullptr,
         [](CarnivalService& service) {
             // Returns nothing, so the action itself answers true and the reset is reported as
             // done.
             service.ResetProgressForDebug();
             return true;
         },
         kRed},
        {"RESET TOÀN BỘ", nullptr,
         [](CarnivalService& service) {
             service.ResetForDebug();
             // Must follow the reset: that removes the event, and the forced refresh starts it
             // again, so the status read afterwards describes the new event.
             service.Refresh(true);
             return true;
         },
         kRed},
        {"VỀ GIỜ THẬT", nullptr,
         [](CarnivalService& service) {
             service.ResetClockForDebug();
             return true;
         },
         kBlue},
    });

    CreateCarnivalHeader(
        "5. Giao diện & sự kiện",
        "MỞ UI đóng Development Tool để xem màn Carnival. QUICK PATROL phát sự kiện như vừa xong "
        "1 lượt. RESET CỜ TỰ MỞ xoá cờ 'đã tự mở hôm nay' để Carnival tự bật lại ở màn chính.");
    CreateCarnivalButtonRow({
        {"MỞ UI CARNIVAL", nullptr, [this](CarnivalService&) { return OpenCarnivalLayer(); }, kBlue},
        {"GIẢ LẬP QUICK PATROL", nullptr,
         [](CarnivalService&) {
             // Goes out on the game's shared event bus, so other listeners to this event react as
             // well, not just the carnival.
             EventManager::Emit(EventName::QuickPatrolCompleted);
             return true;
         },
         kBlue},
        {"RESET CỜ TỰ MỞ", nullptr,
         [](CarnivalService&) {
             engine::PlayerPrefs::DeleteKey(MMCarnivalButton::AutoOpenDayKey);
             // Written at once, so the removed flag does not come back if the game is closed right
             // after.
             engine::PlayerPrefs::Save();
             return true;
         },
         kRed},
    });
}

void DevelopmentToolController::CreateCarnivalNotReadyRows() {
    CreateReadOnlyRow(Content(), "Carnival",
                      "Chưa sẵn sàng (chưa vào game, chưa đủ run mở khoá hoặc config tắt).");
    CreateButton(
        Content(), "MỞ KHOÁ NGAY & KHỞI TẠO", [this] { UnlockCarnivalNow(); }, kGreen);
}

// Lifts the completed run count to the unlock threshold, tries to start the carnival again and
// rebuilds the tab, which then shows either the full controls or these rows once more. The count
// is changed in memory; no save is started here.
void DevelopmentToolController::UnlockCarnivalNow() {
    if (DataManager::PlayerData) {
        const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
        const int unlockRuns = holder && holder->CarnivalConfigSO
                                   ? holder->CarnivalConfigSO->UnlockCompletedRuns
                                   : kCarnivalDefaultUnlockRuns;
        int32_t& runs = DataManager::PlayerData->CompletedRunCount;
        // Only ever raises the count: with a threshold of 5, a player with 2 runs gets 5 and one
        // with 8 keeps 8.
        runs = std::max(runs, unlockRuns);
    }
    const bool ready = CarnivalRuntime::TryInitialize() && CarnivalRuntime::Service;
    SelectTab(kCarnivalTab);
    // Set after the rebuild, because a ready tab writes a status of its own while it is being
    // built.
    SetStatus(ready ? CarnivalRuntime::Service->DebugStatus()
                    : "Vẫn chưa khởi tạo được: config Carnival đang tắt hoặc chưa gán.");
}

void DevelopmentToolController::CreateCarnivalHeader(const std::string& title,
                                                     const std::string& description) {
    CreateSectionHeader(title, description);
}

// The value is taken by reference and changed by later taps, so it has to outlive the row, as the
// controller's members do.
void DevelopmentToolController::CreateCarnivalNumberRow(const std::string& label, int minimum, int maximum,
                                                        int step, int& value) {
    CreateEventNumberRow("CarnivalNumber", label, minimum, maximum, step, value, carnivalLabelRefreshers_);
}

// Turns each carnival button into a general event button whose tap goes through RunCarnivalAction.
// The action is copied into the handler, since the list passed in is a temporary that ends once
// the row is built.
void DevelopmentToolController::CreateCarnivalButtonRow(const std::vector<CarnivalButton>& buttons) {
    std::vector<EventRowButton> row;
    for (const CarnivalButton& button : buttons)
        row.push_back({button.label, button.number,
                       [this, action = button.action] { RunCarnivalAction(action); }, button.colour});
    CreateEventButtonRow("CarnivalButtons", row, carnivalLabelRefreshers_);
}

void DevelopmentToolController::RunCarnivalAction(const std::function<bool(CarnivalService&)>& action) {
    // A copy: an action may replace the runtime's service.
    const std::shared_ptr<CarnivalService> service = CarnivalRuntime::Service;
    // Looked up at each tap, not when the tab is built, so a service that has gone since then
    // gives a message.
    if (!service) {
        SetStatus("Carnival chưa sẵn sàng.");
        return;
    }
    const bool done = action(*service);
    // Reads the status from the service that ran the action, even if the runtime holds another one
    // by now.
    ReportEventAction(done, service->DebugStatus());
}

// Ignores the service; the result tells RunCarnivalAction whether the screen could be shown.
bool DevelopmentToolController::OpenCarnivalLayer() {
    return ShowEventScreen([](LayerManager& layers) { layers.ShowCarnivalLayer(); });
}

}  // namespace game
