#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "analytics_sdk/legacy_sdk_state_migration.h"
#include "analytics_sdk/property_value.h"
#include "analytics_sdk/sdk_state_file_store.h"
#include "analytics_sdk/sdk_state_snapshot.h"

namespace game {

// The SDK's durable installation state. Every change publishes a new immutable snapshot one generation
// on; a writer thread copies the newest snapshot into the slot that does not hold the last good copy,
// retrying failed writes without end. Any thread may call in: the lock guards only short, allocation-only
// sections, and files are written on the writer thread alone, never under the lock.
class SdkStateStore {
public:
    // Waits a retry delay on the writer thread; false when the wait ended because stop was requested.
    using RetryWait = std::function<bool(std::chrono::milliseconds delay, std::stop_token stop)>;

    static constexpr std::string_view SlotFileNameA = "tallybin_sdk_state_a.json";
    static constexpr std::string_view SlotFileNameB = "tallybin_sdk_state_b.json";
    static std::vector<std::chrono::milliseconds> DefaultRetryDelays();

    // The real slot files and delays, waiting on the wall clock.
    SdkStateStore();
    // fileStore and a non-empty retryDelays are required (std::invalid_argument naming them); without a
    // wait the delays are waited on the wall clock.
    SdkStateStore(std::shared_ptr<ISdkStateFileStore> fileStore,
                  std::vector<std::chrono::milliseconds> retryDelays, RetryWait wait = {});
    // Stops the writer and waits for it; a write under way finishes first.
    ~SdkStateStore();
    SdkStateStore(const SdkStateStore&) = delete;
    SdkStateStore& operator=(const SdkStateStore&) = delete;

    // The first call loads the newest slot of directoryPath (or takes legacy, or starts fresh) and publishes
    // the session's snapshot; later calls return the current one. A folder that cannot hold the slots
    // leaves the state in memory only.
    std::shared_ptr<const SdkStateSnapshot> Initialize(const std::filesystem::path& directoryPath,
                                                       int64_t nowMillis,
                                                       const std::optional<LegacySdkState>& legacyState);
    // Nothing before Initialize.
    std::shared_ptr<const SdkStateSnapshot> GetSnapshot() const;
    // Starts the writer when it is not running and wakes it; false before Initialize, in memory-only mode,
    // or when the thread cannot start.
    bool TryEnsureWriterStarted();

    // True only when the common properties changed. A null value removes its key.
    bool SetCommonProperty(std::string_view key, PropertyValue value);
    bool SetCommonProperties(const PropertyMap& properties);
    // True when the flag changed.
    bool MarkFirstOpenSent();
    // Takes a canonical resolved country once, while the country is unresolved.
    bool TrySetResolvedCountry(std::string_view country);
    // The generation known to be on disk; 0 when none is.
    int64_t DurableGeneration() const;
    // For the tracker's shutdown: lets the writer store the newest snapshot until the deadline, then stops
    // and joins it (a write under way finishes first). Later changes stay in memory. False when the newest
    // snapshot was not on disk by then.
    bool StopWriter(std::chrono::steady_clock::time_point deadline);

    static bool IsCanonicalUserPseudoId(std::string_view value) {
        return SdkStateSnapshot::IsCanonicalUserPseudoId(value);
    }
    // True when either slot file exists, or when the folder cannot be asked.
    static bool HasAnyStateFile(const std::filesystem::path& directoryPath);

private:
    // Publishes change(copy of the current snapshot) one generation on, then wakes the writer; false before
    // Initialize or when change answers false.
    bool Publish(const std::function<bool(SdkStateSnapshot&)>& change);
    void SignalWriter();
    void WriterLoop(std::stop_token stop);
    // Writes until the durable generation has caught up; false when stop was requested.
    bool Drain(const std::stop_token& stop);

    mutable std::mutex snapshotLock_;
    std::shared_ptr<ISdkStateFileStore> fileStore_;
    std::vector<std::chrono::milliseconds> retryDelays_;
    RetryWait wait_;
    std::condition_variable_any writeSignal_;
    std::condition_variable durableChanged_;
    bool writeSignaled_ = false;
    bool isInitialized_ = false;
    bool isPersistenceAvailable_ = false;
    std::filesystem::path pathA_;
    std::filesystem::path pathB_;
    std::filesystem::path durableSlotPath_;
    int64_t durableGeneration_ = 0;
    std::shared_ptr<const SdkStateSnapshot> currentSnapshot_;
    // Last: stopped and joined before the members it uses go.
    std::jthread writer_;
};

}  // namespace game
