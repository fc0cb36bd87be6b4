#include "app/sdk_state_report.h"

#include "analytics_sdk/sdk_state_file_store.h"
#include "analytics_sdk/sdk_state_store.h"

namespace app {

void ReportSdkState(const std::filesystem::path& dataDir, std::ostream& out) {
    const std::filesystem::path folder = std::filesystem::absolute(dataDir);
    const std::filesystem::path pathA = folder / game::SdkStateStore::SlotFileNameA;
    const std::filesystem::path pathB = folder / game::SdkStateStore::SlotFileNameB;
    game::SdkStateFileStore files;
    const std::optional<game::SdkStateLoadResult> loaded = files.LoadLatest(pathA, pathB);
    if (!loaded) {
        out << "sdk state: none\n";
        return;
    }
    const game::SdkStateSnapshot& state = *loaded->Snapshot;
    out << "sdk state: slot " << (loaded->SlotPath == pathA ? "A" : "B") << " generation " << state.Generation
        << " session " << state.SessionNumber << " first_open "
        << (state.IsFirstOpenSent ? "sent" : "pending") << " country " << state.Country() << " properties "
        << state.CommonProperties.Size() << "\n";
}

}  // namespace app
