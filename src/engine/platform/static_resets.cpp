/*
 * Keeps one process-wide list of named reset functions behind a mutex. Registration appends to it,
 * and running works on a copy taken under the lock.
 */
#include "engine/platform/static_resets.h"

#include <exception>
#include <mutex>

#include "engine/platform/log.h"

namespace engine {
namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool StaticResets::Register(const std::string& name, std::function<void()> reset) {
    // Calling an empty function would throw in RunAll, so it is refused here.
    if (!reset) return false;
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // The search and the append share one lock, so two threads cannot both add the same name.
    for (const auto& entry : registry.entries) {
        if (entry.name == name) return false;
    }
    registry.entries.push_back({name, std::move(reset)});
    return true;
}

void StaticResets::RunAll() {
    std::vector<Entry> snapshot;
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        // Register takes this same non-recursive mutex and may reallocate the vector, so a reset
        // that registers another needs both the lock released and a separate list to iterate.
        snapshot = registry.entries;
    }
    // Run outside the lock: a reset may register further resets, which run at the next boot.
    for (const auto& entry : snapshot) {
        try {
            entry.reset();
        } catch (const std::exception& e) {
            Log::Error("Static reset '{}' failed: {}", entry.name, e.what());
        } catch (...) {
            Log::Error("Static reset '{}' failed", entry.name);
        }
    }
}

std::vector<std::string> StaticResets::Names() {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<std::string> names;
    names.reserve(registry.entries.size());
    for (const auto& entry : registry.entries) names.push_back(entry.name);
    return names;
}

}  // namespace engine
