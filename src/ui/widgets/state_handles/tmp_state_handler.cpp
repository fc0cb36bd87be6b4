/*
 * Applies a numbered style record to a label inside a guarded call, and can capture the label's
 * present look as style 0.
 */
#include "ui/widgets/state_handles/tmp_state_handler.h"

#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "ui/widgets/state_handles/animation_state_base.h"

namespace game {

void TMP_StateHandler::SetTextState(int index) {
    engine::Text* target = label.Get();
    // The number is tested against the list's length although the lookup goes by Index. With two
    // records numbered 0 and 5, 5 is refused here, while 1 passes and then finds no record.
    if (!target || index < 0 || static_cast<size_t>(index) >= stateDataList.size()) return;
    engine::GuardedCall("TMP_StateHandler: applying a label state; the label keeps the rest of its style",
                        [&] {
                            const std::optional<size_t> position = FindStatePosition(stateDataList, index);
                            if (!position) return;
                            const TMP_StateData& state = stateDataList[*position];
                            target->SetColor(state.Color);
                            if (state.Material) target->SetMaterial(state.Material);
                            target->SetEnabled(state.Enabled);
                            if (state.FontSize > 0) target->SetFontSize(state.FontSize);
                        });
}

void TMP_StateHandler::Reset() {
    if (!label) label = gameObject()->GetComponent<engine::Text>();
    const engine::Text* target = label.Get();
    if (!target) return;
    // Material stays null, so applying this record leaves whatever material the label has by then.
    // The other values are taken from the label.
    stateDataList = {{.Enabled = target->enabled(),
                      .Index = 0,
                      .Color = target->color(),
                      .Material = nullptr,
                      .FontSize = target->fontSize()}};
}

}  // namespace game
