/*
 * Start launches a coroutine that passes the fixed map keys to the update checker and waits for
 * the sizing to end.
 */
#include "screens/download/map_selection_ui.h"

#include <map>
#include <string>
#include <vector>

#include "config/content/content_update_checker.h"

namespace game {

void MapSelectionUI::Start() {
    CheckAllMapsForUpdatesAsync().Forget();
}

engine::Task<void> MapSelectionUI::CheckAllMapsForUpdatesAsync() {
    const engine::Ref<ContentUpdateChecker> checker = ContentUpdateChecker::Instance();
    // Without a checker the task simply finishes, having asked for nothing.
    if (!checker) co_return;
    std::vector<std::string> keys(kMapKeys.begin(), kMapKeys.end());
    auto sizing = checker->CheckMultipleDownloadSizesAsync(std::move(keys));
    co_await std::move(sizing);
}

}  // namespace game
