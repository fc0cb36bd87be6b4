// The row kinds the Carnival and Fortune tabs are built from (a titled header, a clamped number row whose
// changes relabel the tab's buttons, a row of buttons sharing its width), their status report and the
// opening of an event's screen.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "development_tool/development_tool_controller.h"
#include "development_tool/development_tool_number_text.h"
#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Builds the rows through which a tab edits numbers and runs actions, and keeps button captions in
// step with the numbers. A number row writes straight into the caller's int and then runs the
// functions in the tab's refresher list; a button row adds one such function for each button that
// has a number. The list is held by reference and the numbers by reference or pointer, so both
// must outlive the rows. Results go to the status line, and an event screen is shown with the
// editor panel put away.
constexpr float kEventNumberRowHeight = 72;
constexpr float kEventNumberLabelWidth = 230;
constexpr float kEventStepButtonWidth = 120;
constexpr float kEventButtonRowHeight = 84;
constexpr float kEventButtonSpacing = 12;

}  // namespace

void DevelopmentToolController::SetFixedWidth(engine::GameObject* element, float width) {
    SizeElement(element, width, 0);
}

// minimum must not be above maximum, as std::clamp requires. The starting value is shown as it
// stands; the limits apply from the first change on.
void DevelopmentToolController::CreateEventNumberRow(const std::string& rowName, const std::string& label,
                                                     int minimum, int maximum, int step, int& value,
                                                     LabelRefreshers& refreshers) {
    engine::Transform* row = CreateHorizontalRow(rowName, kEventNumberRowHeight);
    SetFixedWidth(CreateText(row, label, 27, engine::TextAlignment::MiddleLeft)->gameObject(),
                  kEventNumberLabelWidth);
    // The value is a member of the tool and outlives the row; the input's reference empties when the row
    // goes.
    auto field = std::make_shared<engine::Ref<engine::InputField>>();
    // refreshers is held by reference because a tab may add its button row after this one: the
    // list is read at each change, not copied while still empty. Clamping in 64 bits comes before
    // the cast, so a huge typed number cannot wrap: in a row of 1 to 30, 5000000000 becomes 30.
    auto apply = [&value, &refreshers, field, minimum, maximum](int64_t wanted) {
        value = static_cast<int>(std::clamp<int64_t>(wanted, minimum, maximum));
        if (*field) (*field)->SetTextWithoutNotify(std::to_string(value));
        for (const std::function<void()>& refresh : refreshers) refresh();
    };
    // The step is taken in 64 bits, so it cannot overflow near the limits of int; at 1 with a step
    // of 5, minus asks for -4 and apply makes it 1. The input does not exist yet at this point,
    // which is why apply reaches it through the shared field filled in below.
    engine::Button* minus = CreateButton(
        row, "- " + std::to_string(step), [apply, &value, step] { apply(int64_t{value} - step); }, kRed);
    SetFixedWidth(minus->gameObject(), kEventStepButtonWidth);
    engine::InputField* input = CreateInput(row, std::to_string(value), false);
    SizeElement(input->gameObject(), 0, 0);
    *field = input;
    engine::Button* plus = CreateButton(
        row, "+ " + std::to_string(step), [apply, &value, step] { apply(int64_t{value} + step); }, kGreen);
    SetFixedWidth(plus->gameObject(), kEventStepButtonWidth);
    // Text that is no whole number puts the value back.
    input->onEndEdit().AddListener(engine::Delegate<const std::string&>::Closure(
        input, [apply, &value, field](const std::string& typed) {
            if (const std::optional<int64_t> typedValue = ParseDevelopmentInt64(typed)) {
                apply(*typedValue);
            } else if (*field) {
                (*field)->SetTextWithoutNotify(std::to_string(value));
            }
        }));
}

void DevelopmentToolController::CreateEventButtonRow(const std::string& rowName,
                                                     const std::vector<EventRowButton>& buttons,
                                                     LabelRefreshers& refreshers) {
    engine::Transform* row = CreateHorizontalRow(rowName, kEventButtonRowHeight);
    row->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()->SetSpacing(kEventButtonSpacing);
    for (const EventRowButton& entry : buttons) {
        engine::Button* button =
            CreateButton(row, EventButtonLabel(entry.label, entry.number), entry.click, entry.colour);
        SizeElement(button->gameObject(), 0, 0);  // equal shares of the row
        if (entry.number == nullptr) continue;
        // The refresher can outlive the button, so it tests this reference first. The label is
        // copied because the caller's list may be a temporary; the number stays a pointer and is
        // read afresh at each call.
        const engine::Ref<engine::GameObject> object = button->gameObject();
        refreshers.push_back([this, object, label = entry.label, number = entry.number] {
            if (object) RelabelButton(object.Get(), EventButtonLabel(label, number));
        });
    }
}

std::string DevelopmentToolController::EventButtonLabel(const std::string& label, const int* number) {
    constexpr std::string_view kNumberMark = "{0}";
    // Only the first mark is replaced: with 3, "TUA {0} NGÀY" is cut at 4 and resumed at 7, giving
    // "TUA 3 NGÀY".
    const size_t at = label.find(kNumberMark);
    if (number == nullptr || at == std::string::npos) return label;
    return label.substr(0, at) + std::to_string(*number) + label.substr(at + kNumberMark.size());
}

void DevelopmentToolController::ReportEventAction(bool done, const std::string& debugStatus) {
    SetStatus(done ? debugStatus : kEventFailurePrefix + debugStatus);
}

bool DevelopmentToolController::ShowEventScreen(const std::function<void(LayerManager&)>& show) {
    // Without a layer manager show is not called and the panel stays as it was. show runs before
    // the return, so a caller's lambda may capture its locals by reference.
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return false;
    if (editorPanel_) editorPanel_->SetActive(false);
    show(*layers);
    return true;
}

void DevelopmentToolController::RelabelButton(engine::GameObject* button, const std::string& label) {
    // Caption, object name and the label kept in controls_ change together so that the three
    // agree; a button without a text child still gets the other two.
    if (auto* caption = button->GetComponentInChildren<engine::Text>()) caption->SetText(label);
    button->SetName(label);
    for (DevelopmentToolControl& control : controls_)
        if (control.object.Get() == button) control.label = label;
}

}  // namespace game
