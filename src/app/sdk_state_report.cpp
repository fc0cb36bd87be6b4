/*
 * Loads the newest SDK state from two slot files in the data folder, counts the events in the
 * database beside them, and prints both as one line.
 */
#include "app/sdk_state_report.h"

#include "analytics_sdk/sdk_state_file_store.h"
#include "analytics_sdk/sdk_state_store.h"
#include "analytics_sdk/sqlite_store.h"

namespace app {

void ReportSdkState(const std::filesystem::path& dataDir, std::ostream& out) {
    const std::filesystem::path folder = std::filesystem::absolute(dataDir);
    const std::filesystem::path pathA = folder / game::SdkStateStore::SlotFileNameA;
    const std::filesystem::path pathB = folder / game::SdkStateStore::SlotFileNameB;
    game::SdkStateFileStore files;
    const std::optional<game::SdkStateLoadResult> loaded = files.LoadLatest(pathA, pathB);
    // The count is separate from the slots, so it is told even when neither slot gives a state. An
    // absent count prints as 0, the same as an empty database.
    const std::optional<int64_t> stored =
        game::SQLiteStore::CountStoredEvents(folder / game::SQLiteStore::DatabaseFileName);
    if (!loaded) {
        out << "sdk state: none stored " << stored.value_or(0) << "\n";
        return;
    }
    const game::SdkStateSnapshot& state = *loaded->Snapshot;
    // The slot letter comes from comparing the loaded path with pathA, so both must be built from
    // the same absolute folder.
    out << "sdk state: slot " << (loaded->SlotPath == pathA ? "A" : "B") << " generation " << state.Generation
        << " session " << state.SessionNumber << " first_open "
        << (state.IsFirstOpenSent ? "sent" : "pending") << " country " << state.Country() << " properties "
        << state.CommonProperties.Size() << " stored " << stored.value_or(0) << "\n";
}

}  // namespace app
