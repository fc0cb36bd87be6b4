/*
 * Declares a mutex-guarded preference store whose contents last no longer than the object.
 */
#pragma once

#include <map>
#include <mutex>

#include "engine/platform/preference_store.h"

namespace engine {

// Preferences held in memory only.
class MemoryPreferenceStore : public PreferenceStore {
public:
    using Values = std::map<std::string, PreferenceValue>;

    MemoryPreferenceStore() = default;
    explicit MemoryPreferenceStore(Values values) : values_(std::move(values)) {}

    std::optional<PreferenceValue> Get(const std::string& key) const override;
    void Set(const std::string& key, PreferenceValue value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // Nothing has to be written out, so saving succeeds at once.
    bool Save() override { return true; }

protected:
    // Copies the whole map under the lock, so a subclass can work on it without holding the mutex.
    Values Snapshot() const;

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    Values values_;
};

}  // namespace engine
