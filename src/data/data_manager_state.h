#pragma once

#include <optional>

#include "data/data_manager.h"
#include "engine/tasks/completion_source.h"

namespace game {

// The private save state of DataManager, shared by its source files.
struct DataManagerState {
    bool serverSaveRunning = false;
    // Shared by the saves that arrived while an upload ran; completed when the next upload ends.
    std::optional<engine::CompletionSource<void>> pendingServerSave;
    bool saveLocked = false;
    bool overwritingServer = false;
    DataManager::ServerUpload serverUpload;

    static DataManagerState& Get();
    // Detaches the pending completion (if any) and completes it with `error`, or with success.
    void CompletePending(std::exception_ptr error = nullptr);
};

}  // namespace game
