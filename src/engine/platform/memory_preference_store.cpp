/*
 * Keeps preferences in a map behind one mutex that each method holds for its whole body, so a
 * single call is one step for other threads. Two calls are not: a key seen by HasKey may be gone
 * by the next Get.
 */
#include "engine/platform/memory_preference_store.h"

namespace engine {

std::optional<PreferenceValue> MemoryPreferenceStore::Get(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferenceStore::Set(const std::string& key, PreferenceValue value) {
    std::lock_guard lock(mutex_);
    // Overwrites an older value even when it held another type.
    values_[key] = std::move(value);
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.contains(key);
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    values_.erase(key);
}

void MemoryPreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

MemoryPreferenceStore::Values MemoryPreferenceStore::Snapshot() const {
    std::lock_guard lock(mutex_);
    return values_;
}

}  // namespace engine
