#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Class-wide state that must start clean at every boot registers a reset here; the host runs them all
// before the first scene loads.
class StaticResets {
public:
    // Adds a reset under a name; a name already registered keeps its first reset. True when added.
    static bool Register(const std::string& name, std::function<void()> reset);
    // Runs every reset in registration order. A reset that throws is logged and the rest still run.
    static void RunAll();
    static std::vector<std::string> Names();
};

// Registers a reset while static objects are constructed, e.g. at namespace scope in a source file:
//   const engine::StaticResetRegistration kRemoteDataStoreReset{"RemoteDataStore",
//   &RemoteDataStore::ResetOnPlay};
// The registry is created on first use, so the order of static construction across files does not matter.
struct StaticResetRegistration {
    StaticResetRegistration(const std::string& name, std::function<void()> reset) {
        StaticResets::Register(name, std::move(reset));
    }
};

}  // namespace engine
