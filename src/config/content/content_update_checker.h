#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/content/listener_list.h"
#include "core/mono_singleton.h"
#include "engine/object.h"
#include "engine/tasks/task.h"

namespace game {

// Asks the content-delivery system for newer catalogues, applies them and reports the keys of the label
// "default" that have something to download. One live checker, kept across scene loads; one check at a
// time (a call during a check returns at once). A checker destroyed during a wait raises nothing more.
class ContentUpdateChecker final : public MonoSingleton<ContentUpdateChecker> {
public:
    static constexpr const char* kDefaultLabel = "default";
    static constexpr const char* kUpdateFailedMessage = "Failed to update catalogs";

    ListenerList<std::vector<std::string>> OnUpdateAvailable;
    ListenerList<> OnNoUpdatesAvailable;
    ListenerList<std::string> OnCheckError;

    void Awake() override;

    // The whole check; its outcome arrives through the three events.
    engine::Task<void> CheckForContentUpdatesAsync();
    // Raises OnUpdateAvailable with the keys of "default" whose download size is at least 1 byte.
    engine::Task<void> GetUpdatableContentKeysAsync();
    // Bytes still to download for the key; -1 when the size query fails.
    engine::Task<int64_t> GetDownloadSizeAsync(std::string addressableKey);
    // The size of each key, in key order; what was filled so far when the checker is destroyed.
    engine::Task<std::map<std::string, int64_t>> CheckMultipleDownloadSizesAsync(
        std::vector<std::string> keys);

    bool isChecking() const { return isChecking_; }

private:
    engine::Task<void> RunCheck(std::shared_ptr<engine::LifeToken> life);
    // Logs the failure with the step it stopped at (OnCheckError may have no listener), then raises it.
    void RaiseCheckError(const std::string& context, const std::string& message);

    bool isChecking_ = false;
};

}  // namespace game
