// The Creative tab of the development tool: hides the in-run screens for clean footage while the run and
// the tool go on.
#include <fmt/format.h>

#include "development_tool/development_tool_controller.h"
#include "ui/layers/layer_manager.h"

namespace game {

// Builds one row whose button hides or shows the layers of the GamePlayLayer group, or a hint with
// no button while no such group is showing. The state is read when the row is built and fixed in
// both the caption and the click handler, so a successful click selects the tab again to get a
// fresh pair.
void DevelopmentToolController::CreateCreativeTab() {
    CreateGamePlayUiVisibilityControl();
}

void DevelopmentToolController::CreateGamePlayUiVisibilityControl() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers || !layers->HasShowingGamePlayLayerGroup()) {
        CreateReadOnlyRow(Content(), "Gameplay UI",
                          "Vào gameplay để ẩn hoặc hiện toàn bộ group GamePlayLayer.");
        return;
    }
    CreateReadOnlyRow(
        Content(), "Gameplay UI",
        "Ẩn tất cả layer hiện có trong group GamePlayLayer; gameplay và Development Tool vẫn tiếp "
        "tục hoạt động.");
    const bool hidden = layers->IsDevelopmentGamePlayGroupUiHidden();
    CreateButton(
        Content(), hidden ? "GAMEPLAY UI: HIDDEN" : "GAMEPLAY UI: VISIBLE",
        [this, hidden] {
            // Looked up again on the click, as the manager or the group may have gone since the
            // row was built; in that case only the status line is set.
            const engine::Ref<LayerManager> live = LayerManager::Instance();
            int count = 0;
            if (!live || !live->SetDevelopmentGamePlayGroupUiHidden(!hidden, count)) {
                SetStatus("Không tìm thấy group GamePlayLayer đang hiển thị.");
                return;
            }
            SetStatus(hidden ? fmt::format("Đã hiện {} layer của GamePlayLayer.", count)
                             : fmt::format("Đã ẩn {} layer của GamePlayLayer.", count));
            SelectTab("Creative");
        },
        hidden ? kRed : kGreen);
}

}  // namespace game
