// The Fortune tab of the development tool: the fortune's debug clock, the switch between the two wheels,
// tokens, spin counts, quests and resets, and the wheels' screens, each run on the fortune service with its
// debug status reported after.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/fortune_type.h"
#include "development_tool/development_tool_controller.h"
#include "engine/scene/game_object.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Lays out the fortune's debug actions as numbered sections and runs them through one path. Each
// button holds a function that takes the service and returns whether it was done; a click goes to
// RunFortuneAction, which fetches the current service, runs the function and reports the status.
// The amounts are members of the tool, shared by a number row, the captions of the buttons below
// it and their actions, so the three agree at the time of the click. The screen buttons take the
// same path but end in the layer manager.
constexpr FortuneType kFortuneEquipment = FortuneType::Equipment;
constexpr FortuneType kFortunePet = FortuneType::Pet;

// An operation that cannot be refused.
template <class Operation>
std::function<bool(FortuneService&)> FortuneAlwaysDone(Operation operation) {
    // Gives an operation without a result the bool shape that RunFortuneAction expects, so it is
    // reported as done. The operation is copied in, as a button keeps the function long after this
    // call has returned.
    return [operation](FortuneService& service) {
        operation(service);
        return true;
    };
}

}  // namespace

void DevelopmentToolController::CreateFortuneTab() {
    // The list outlives a single build of the tab: refreshers from an earlier build would pile up
    // and go on running for buttons that may be gone. Clearing comes before the early return, so a
    // tab without the service holds none.
    fortuneLabelRefreshers_.clear();
    // Tried at each build of the tab; whether it worked is judged by Service, not by a result of
    // the call.
    FortuneRuntime::TryInitialize();
    if (!FortuneRuntime::Service) {
        CreateReadOnlyRow(Content(), "Fortune", "Chưa sẵn sàng (chưa vào game hoặc chưa mở tính năng).");
        return;
    }
    SetStatus(FortuneRuntime::Service->DebugStatus());

    CreateFortuneHeader(
        "1. Thời gian",
        "Chọn số ngày rồi bấm TUA. Đồng hồ cheat chỉ nằm trong bộ nhớ, tắt game là về giờ thật.");
    CreateFortuneNumberRow("Số ngày", 1, 30, 1, fortuneAdvanceDays_);
    // An entry gives the caption, the number for its {0} mark or null for a fixed caption, the
    // action and the colour. The action reads fortuneAdvanceDays_ when clicked, so an edit made
    // after the row was built counts.
    CreateFortuneButtonRow({
        {"TUA {0} NGÀY", &fortuneAdvanceDays_,
         FortuneAlwaysDone([this](FortuneService& service) { service.DebugAddDays(fortuneAdvanceDays_); }),
         kGreen},
        {"HẾT HẠN NGAY", nullptr,
         FortuneAlwaysDone([](FortuneService& service) { service.DebugExpireNow(); }), kRed},
        {"VỀ GIỜ THẬT", nullptr,
         FortuneAlwaysDone([](FortuneService& service) { service.DebugResetClock(); }), kBlue},
    });

    CreateFortuneHeader("2. Chuyển fortune",
                        "Không cần đủ điều kiện mở; fortune đang chạy kết thúc như hết hạn.");
    // These hand back the service's own answer instead of a fixed true, so a refused switch is
    // reported with the failure prefix.
    CreateFortuneButtonRow({
        {"SANG EQUIPMENT", nullptr,
         [](FortuneService& service) { return service.DebugSwitchTo(kFortuneEquipment); }, kBlue},
        {"SANG PET", nullptr, [](FortuneService& service) { return service.DebugSwitchTo(kFortunePet); },
         kBlue},
    });

    CreateFortuneHeader(
        "3. Cộng token",
        "Spin token dùng chung cho cả hai fortune; equipment/pet token là token đổi quà riêng của "
        "từng loại.");
    // The limits win over the step: from 1, plus gives 51 and then 101, while minus from 40 gives
    // 1 rather than -10.
    CreateFortuneNumberRow("Số token", 1, 100000, 50, fortuneTokenAmount_);
    // One amount serves the three buttons, so a change of the number relabels them all.
    CreateFortuneButtonRow({
        {"+{0} SPIN TOKEN", &fortuneTokenAmount_,
         [this](FortuneService& service) { return service.AddSpinToken(fortuneTokenAmount_); }, kGreen},
        {"+{0} EQUIPMENT TOKEN", &fortuneTokenAmount_,
         [this](FortuneService& service) {
             return service.AddExchangeToken(kFortuneEquipment, fortuneTokenAmount_);
         },
         kGreen},
        {"+{0} PET TOKEN", &fortuneTokenAmount_,
         [this](FortuneService& service) {
             return service.AddExchangeToken(kFortunePet, fortuneTokenAmount_);
         },
         kGreen},
    });

    CreateFortuneHeader(
        "4. Mốc thưởng",
        "Không cộng spin token. Chỉ cộng bộ đếm 'số lần đã quay' của từng fortune để chạm mốc "
        "thưởng (muốn có lượt quay thật thì dùng +SPIN TOKEN ở trên).");
    CreateFortuneNumberRow("Số lần đã quay", 1, 500, 5, fortuneSpinAmount_);
    CreateFortuneButtonRow({
        {"+{0} ĐÃ QUAY (EQUIPMENT)", &fortuneSpinAmount_, FortuneAlwaysDone([this](FortuneService& service) {
             service.DebugAddSpins(kFortuneEquipment, fortuneSpinAmount_);
         }),
         kGreen},
        {"+{0} ĐÃ QUAY (PET)", &fortuneSpinAmount_, FortuneAlwaysDone([this](FortuneService& service) {
             service.DebugAddSpins(kFortunePet, fortuneSpinAmount_);
         }),
         kGreen},
    });

    CreateFortuneHeader("5. Nhiệm vụ", "Làm xong mọi nhiệm vụ chưa nhận (chưa nhận thưởng).");
    CreateFortuneButtonRow({
        {"XONG NHIỆM VỤ EQUIPMENT", nullptr,
         FortuneAlwaysDone([](FortuneService& service) { service.DebugCompleteQuests(kFortuneEquipment); }),
         kGreen},
        {"XONG NHIỆM VỤ PET", nullptr,
         FortuneAlwaysDone([](FortuneService& service) { service.DebugCompleteQuests(kFortunePet); }),
         kGreen},
    });

    CreateFortuneHeader("6. Reset",
                        "Xoá data của fortune như khi hết hạn (không đưa quà chưa nhận vào kho chờ).");
    CreateFortuneButtonRow({
        {"RESET EQUIPMENT", nullptr,
         FortuneAlwaysDone([](FortuneService& service) { service.DebugResetFortune(kFortuneEquipment); }),
         kRed},
        {"RESET PET", nullptr,
         FortuneAlwaysDone([](FortuneService& service) { service.DebugResetFortune(kFortunePet); }), kRed},
    });

    CreateFortuneHeader(
        "7. Giao diện",
        "Mở thẳng màn fortune kể cả khi nó chưa chạy (như Editor). Bấm là đóng Development Tool "
        "để xem màn.");
    // Each screen opens also while its wheel does not run.
    const auto screen = [this](FortuneType type, void (*show)(LayerManager&, FortuneType)) {
        // type and show are copied into the action, which outlives the locals of this method. The
        // service argument goes unused here, yet RunFortuneAction still demands a service before
        // it runs the action.
        return FortuneAlwaysDone([this, type, show](FortuneService&) { OpenFortuneLayer(type, show); });
    };
    // Captures nothing, like the two lambdas below, which is what lets it convert to the plain
    // function pointer that screen takes.
    const auto wheel = [](LayerManager& layers, FortuneType type) { layers.ShowFortuneLayer(type, true); };
    const auto quests = [](LayerManager& layers, FortuneType type) {
        layers.ShowFortuneQuestLayer(type, true);
    };
    const auto shop = [](LayerManager& layers, FortuneType type) { layers.ShowFortuneShopLayer(type, true); };
    CreateFortuneButtonRow({
        {"UI EQUIPMENT", nullptr, screen(kFortuneEquipment, wheel), kBlue},
        {"UI PET", nullptr, screen(kFortunePet, wheel), kBlue},
    });
    CreateFortuneButtonRow({
        {"NHIỆM VỤ EQUIPMENT", nullptr, screen(kFortuneEquipment, quests), kBlue},
        {"NHIỆM VỤ PET", nullptr, screen(kFortunePet, quests), kBlue},
    });
    CreateFortuneButtonRow({
        {"SHOP EQUIPMENT", nullptr, screen(kFortuneEquipment, shop), kBlue},
        {"SHOP PET", nullptr, screen(kFortunePet, shop), kBlue},
    });
}

void DevelopmentToolController::CreateFortuneHeader(const std::string& title,
                                                    const std::string& description) {
    CreateSectionHeader(title, description);
}

// value must live as long as the tool's rows, since their handlers keep a reference to it; the tab
// passes members.
void DevelopmentToolController::CreateFortuneNumberRow(const std::string& label, int minimum, int maximum,
                                                       int step, int& value) {
    CreateEventNumberRow("FortuneNumber", label, minimum, maximum, step, value, fortuneLabelRefreshers_);
}

void DevelopmentToolController::CreateFortuneButtonRow(const std::vector<FortuneButton>& buttons) {
    std::vector<EventRowButton> row;
    // The action is copied into the click handler because the tab passes braced lists, which are
    // gone once the call ends.
    for (const FortuneButton& button : buttons)
        row.push_back({button.label, button.number,
                       [this, action = button.action] { RunFortuneAction(action); }, button.colour});
    CreateEventButtonRow("FortuneButtons", row, fortuneLabelRefreshers_);
}

void DevelopmentToolController::RunFortuneAction(const std::function<bool(FortuneService&)>& action) {
    // A copy: an action may replace the runtime's service.
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    // The service is tested again at the click, as it may have gone since the tab was built.
    if (!service) {
        SetStatus("Fortune chưa sẵn sàng.");
        return;
    }
    // The operations that can refuse (a wheel outside the rotation, an unusable rotation) say so.
    const bool done = action(*service);
    // The status is read after the action, so it shows the state the action left, and from the
    // same service the action ran on.
    ReportEventAction(done, service->DebugStatus());
}

void DevelopmentToolController::OpenFortuneLayer(
    FortuneType type, const std::function<void(LayerManager&, FortuneType)>& opener) {
    // Capturing opener by reference holds because ShowEventScreen calls the lambda before it
    // returns.
    ShowEventScreen([&opener, type](LayerManager& layers) { opener(layers, type); });
}

}  // namespace game
