/*
 * Keeps the SDK state as an immutable in-memory snapshot and lets a background thread copy it to
 * two alternating files. Changes go through Publish, which swaps in the next generation under
 * snapshotLock_ and signals the writer; WriterLoop wakes and Drain writes until durableGeneration_
 * reaches the current generation. Initialize has to run first, since changes are refused and no
 * writer starts before it. Changes made before the writer starts are not lost: they sit in the
 * current snapshot, which the first Drain picks up.
 */
#include "analytics_sdk/sdk_state_store.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "analytics_sdk/analytics_property_contract.h"
#include "analytics_sdk/sdk_diagnostics.h"
#include "engine/platform/log.h"

namespace game {
namespace {

// The predicate stays false, so a spurious wakeup cannot shorten the delay; the wait ends when the
// delay has passed or when the stop token wakes it.
bool WaitRetryDelayOnWallClock(std::chrono::milliseconds delay, std::stop_token stop) {
    std::mutex waitLock;
    std::condition_variable_any woken;
    std::unique_lock<std::mutex> lock(waitLock);
    woken.wait_for(lock, stop, delay, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace

std::vector<std::chrono::milliseconds> SdkStateStore::DefaultRetryDelays() {
    using std::chrono::seconds;
    // Indexed by consecutive failures, with the last entry repeating: the first failure waits 1 s,
    // the fifth and later ones 30 s.
    return {seconds(1), seconds(2), seconds(5), seconds(10), seconds(30)};
}

SdkStateStore::SdkStateStore() : SdkStateStore(std::make_shared<SdkStateFileStore>(), DefaultRetryDelays()) {}

SdkStateStore::SdkStateStore(std::shared_ptr<ISdkStateFileStore> fileStore,
                             std::vector<std::chrono::milliseconds> retryDelays, RetryWait wait)
    : fileStore_(std::move(fileStore)),
      retryDelays_(std::move(retryDelays)),
      wait_(wait ? std::move(wait) : RetryWait(&WaitRetryDelayOnWallClock)) {
    // The checks read the members because the parameters have already been moved from. Drain
    // computes size() - 1 and WriterLoop takes front(), so an empty delay list must not get past
    // here.
    if (!fileStore_) throw std::invalid_argument("fileStore");
    if (retryDelays_.empty()) throw std::invalid_argument("retryDelays");
}

SdkStateStore::~SdkStateStore() {
    // Does not wait for the newest snapshot to reach the disk; a caller that needs that calls
    // StopWriter first.
    writer_.request_stop();
    if (writer_.joinable()) writer_.join();
}

std::shared_ptr<const SdkStateSnapshot> SdkStateStore::Initialize(
    const std::filesystem::path& directoryPath, int64_t nowMillis,
    const std::optional<LegacySdkState>& legacyState) {
    // Held across the load as well, so a second caller racing the first waits and then gets the
    // same snapshot.
    const std::lock_guard<std::mutex> guard(snapshotLock_);
    if (isInitialized_) return currentSnapshot_;
    SdkStateSnapshot first;
    try {
        // Thrown inside the try so that an empty path ends in memory-only mode like a failed load.
        if (directoryPath.empty()) throw std::invalid_argument("no folder for the state files");
        pathA_ = directoryPath / SlotFileNameA;
        pathB_ = directoryPath / SlotFileNameB;
        const std::optional<SdkStateLoadResult> loaded = fileStore_->LoadLatest(pathA_, pathB_);
        if (loaded && loaded->Snapshot) {
            first = loaded->Snapshot->NextSession();
            // The durable fields describe the file as it was loaded, not the session snapshot made
            // from it. If that snapshot has a higher generation, it counts as unsaved and the
            // writer stores it.
            durableSlotPath_ = loaded->SlotPath;
            durableGeneration_ = loaded->Snapshot->Generation;
        } else if (legacyState) {
            first = SdkStateSnapshot::Migrated(*legacyState, nowMillis);
        } else {
            first = SdkStateSnapshot::Fresh(nowMillis);
        }
        isPersistenceAvailable_ = true;
    } catch (const std::exception& failure) {
        engine::Log::Warning("The SDK state files cannot be used ({}); the state is kept in memory only",
                             failure.what());
        // The failure may have come after some of these were set, so all are put back to the state
        // of having no files.
        pathA_.clear();
        pathB_.clear();
        durableSlotPath_.clear();
        durableGeneration_ = 0;
        isPersistenceAvailable_ = false;
        first = SdkStateSnapshot::Fresh(nowMillis);
    }
    currentSnapshot_ = std::make_shared<const SdkStateSnapshot>(std::move(first));
    isInitialized_ = true;
    return currentSnapshot_;
}

std::shared_ptr<const SdkStateSnapshot> SdkStateStore::GetSnapshot() const {
    const std::lock_guard<std::mutex> guard(snapshotLock_);
    return currentSnapshot_;
}

bool SdkStateStore::TryEnsureWriterStarted() {
    {
        const std::lock_guard<std::mutex> guard(snapshotLock_);
        if (!isInitialized_ || !isPersistenceAvailable_) return false;
        // Checked and started under the lock, so two callers cannot both create a thread.
        if (!writer_.joinable()) {
            try {
                writer_ = std::jthread([this](std::stop_token stop) { WriterLoop(std::move(stop)); });
            } catch (const std::system_error& failure) {
                engine::Log::Warning("The SDK state writer could not be scheduled. ({})", failure.what());
                return false;
            }
        }
    }
    // Outside the block because SignalWriter takes the same non-recursive mutex. Initialize does
    // not signal, so this wakeup is what gets its snapshot written.
    SignalWriter();
    return true;
}

bool SdkStateStore::StopWriter(std::chrono::steady_clock::time_point deadline) {
    bool caughtUp = false;
    {
        std::unique_lock<std::mutex> lock(snapshotLock_);
        if (writer_.joinable()) {
            // The wait releases the lock so that Drain can record its progress. The target moves
            // with new changes: if generation 9 is published while 8 is being written, the wait
            // goes on until 9 is stored or the deadline passes.
            caughtUp = durableChanged_.wait_until(lock, deadline, [this] {
                return !currentSnapshot_ || currentSnapshot_->Generation <= durableGeneration_;
            });
        } else {
            caughtUp = !currentSnapshot_ || currentSnapshot_->Generation <= durableGeneration_;
        }
        // No writer starts after this.
        isPersistenceAvailable_ = false;
    }
    // Done without the lock, since the writer needs it to finish and joining while holding it
    // would deadlock. A write that completes during the join does not change the answer already
    // taken.
    writer_.request_stop();
    if (writer_.joinable()) writer_.join();
    return caughtUp;
}

void SdkStateStore::SignalWriter() {
    {
        // Setting the flag under the lock keeps a signal from slipping in between the writer's
        // check and its sleep. Several signals merge into one, which is enough because Drain reads
        // the newest snapshot.
        const std::lock_guard<std::mutex> guard(snapshotLock_);
        writeSignaled_ = true;
    }
    writeSignal_.notify_one();
}

void SdkStateStore::WriterLoop(std::stop_token stop) {
    while (!stop.stop_requested()) {
        {
            std::unique_lock<std::mutex> lock(snapshotLock_);
            if (!writeSignal_.wait(lock, stop, [this] { return writeSignaled_; })) return;
            // Cleared before draining, so a change published during Drain sets it again and costs
            // at most one pass that finds nothing to do.
            writeSignaled_ = false;
        }
        try {
            if (!Drain(stop)) return;
        } catch (const std::exception& failure) {
            engine::Log::Warning("The SDK state writer failed ({}); it tries again", failure.what());
            if (!wait_(retryDelays_.front(), stop)) return;
            // The signal was already consumed; without a new one the loop would sleep with the
            // snapshot still unsaved.
            SignalWriter();
        }
    }
}

// Each pass takes the newest snapshot, also after a failure, so generations in between are
// skipped: if 5, 6 and 7 appear while 4 is written, the next write is 7. A stop request is noticed
// only through wait_, so successful writes continue until the store has caught up.
bool SdkStateStore::Drain(const std::stop_token& stop) {
    std::size_t failures = 0;
    while (true) {
        std::shared_ptr<const SdkStateSnapshot> snapshot;
        std::filesystem::path slot;
        {
            const std::lock_guard<std::mutex> guard(snapshotLock_);
            snapshot = currentSnapshot_;
            if (!snapshot || snapshot->Generation <= durableGeneration_) return true;
            // Never the slot holding the last good copy.
            slot = durableSlotPath_ == pathA_ ? pathB_ : pathA_;
        }
        try {
            fileStore_->WriteSlot(slot, snapshot);
        } catch (const std::exception& failure) {
            if (failures == 0)
                engine::Log::Warning("The SDK state could not be saved ({}); retrying", failure.what());
            // With the default five delays, failures of 0 gives 1 s and failures of 7 is capped at
            // index 4, giving 30 s.
            const std::chrono::milliseconds delay = retryDelays_[std::min(failures, retryDelays_.size() - 1)];
            ++failures;
            if (!wait_(delay, stop)) return false;
            continue;
        }
        {
            const std::lock_guard<std::mutex> guard(snapshotLock_);
            if (snapshot->Generation > durableGeneration_) {
                // Path and generation change together, as the next slot choice relies on the path
                // naming the file that holds this generation.
                durableSlotPath_ = slot;
                durableGeneration_ = snapshot->Generation;
            }
        }
        durableChanged_.notify_all();
        failures = 0;
    }
}

// The change function runs with snapshotLock_ held, so it must not call back into the store. It
// edits a copy, and answering false drops that copy with nothing published.
bool SdkStateStore::Publish(const std::function<bool(SdkStateSnapshot&)>& change) {
    {
        const std::lock_guard<std::mutex> guard(snapshotLock_);
        if (!isInitialized_) return false;
        SdkStateSnapshot next = *currentSnapshot_;
        if (!change(next)) return false;
        next.Generation = currentSnapshot_->Generation + 1;
        // Replaces the pointer, not the object, so readers holding the earlier snapshot keep
        // seeing it unchanged.
        currentSnapshot_ = std::make_shared<const SdkStateSnapshot>(std::move(next));
    }
    SignalWriter();
    return true;
}

bool SdkStateStore::SetCommonProperty(std::string_view key, PropertyValue value) {
    if (key.empty()) {
        SdkDiagnostics::WarningOnce(property_error::kInvalidPropertyKey,
                                    sdk_warning::kInvalidPropertyKeyMessage);
        return false;
    }
    PropertyMap single;
    single.emplace_back(std::string(key), std::move(value));
    return SetCommonProperties(single);
}

bool SdkStateStore::SetCommonProperties(const PropertyMap& properties) {
    AnalyticsPropertyMap canonical;
    bool skippedReservedKey = false;
    std::string errorCode;
    // Runs before the lock is taken. Nulls are allowed through because the merge below reads them
    // as removals.
    if (!AnalyticsPropertyContract::TryCanonicalizeProperties(
            &properties, AnalyticsPropertyContract::CommonPropertyLimits, ScalarNull::Allowed, canonical,
            skippedReservedKey, errorCode)) {
        SdkDiagnostics::WarningOnce(errorCode.empty() ? sdk_warning::kInvalidCommonProperties : errorCode,
                                    sdk_warning::kInvalidCommonPropertiesMessage);
        return false;
    }
    if (skippedReservedKey)
        SdkDiagnostics::WarningOnce(sdk_warning::kReservedCommonProperty,
                                    sdk_warning::kReservedCommonPropertyMessage);
    if (canonical.Empty()) return false;
    bool tooMany = false;
    const bool changed = Publish([&canonical, &tooMany](SdkStateSnapshot& next) {
        AnalyticsPropertyMap merged = next.CommonProperties;
        for (const auto& [key, value] : canonical) {
            if (std::holds_alternative<std::nullptr_t>(value)) {
                merged.Remove(key);
            } else {
                merged.Set(key, value);
            }
        }
        // Checked after the whole merge, so a batch that removes one key and adds another still
        // fits when the map is full. The flag carries the result out so that the warning is raised
        // after the lock is released.
        if (merged.Size() >
            static_cast<std::size_t>(AnalyticsPropertyContract::CommonPropertyLimits.MaxKeys)) {
            tooMany = true;
            return false;
        }
        // Setting equal values makes no new generation and so causes no disk write.
        if (AnalyticsPropertyContract::DictionariesEqual(merged, next.CommonProperties)) return false;
        next.CommonProperties = std::move(merged);
        return true;
    });
    if (tooMany)
        SdkDiagnostics::WarningOnce(sdk_warning::kTooManyCommonProperties,
                                    sdk_warning::kTooManyCommonPropertiesMessage);
    return changed;
}

bool SdkStateStore::MarkFirstOpenSent() {
    return Publish([](SdkStateSnapshot& next) {
        // Tested inside Publish, under the lock, so of several concurrent callers only one gets
        // true.
        if (next.IsFirstOpenSent) return false;
        next.IsFirstOpenSent = true;
        return true;
    });
}

bool SdkStateStore::TrySetResolvedCountry(std::string_view country) {
    if (!SdkStateSnapshot::IsCanonicalResolvedCountry(country)) return false;
    return Publish([country](SdkStateSnapshot& next) {
        // The view captured above stays valid because Publish runs the lambda before it returns.
        if (next.Country() != SdkStateSnapshot::UnresolvedCountry) return false;
        next.PersistentProperties.Country = std::string(country);
        return true;
    });
}

int64_t SdkStateStore::DurableGeneration() const {
    const std::lock_guard<std::mutex> guard(snapshotLock_);
    return durableGeneration_;
}

bool SdkStateStore::HasAnyStateFile(const std::filesystem::path& directoryPath) {
    std::error_code errorA;
    std::error_code errorB;
    const bool existsA = std::filesystem::exists(directoryPath / SlotFileNameA, errorA);
    const bool existsB = std::filesystem::exists(directoryPath / SlotFileNameB, errorB);
    // A missing file sets no error, so an error here means the question went unanswered, which
    // counts as a file being there.
    return existsA || existsB || errorA || errorB;
}

}  // namespace game
