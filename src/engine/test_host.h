#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/host.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/memory_preference_store.h"

namespace engine {

struct TestHostOptions {
    // The fake clock's start (UTC) and zone offset.
    std::chrono::system_clock::time_point start = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};
    std::chrono::minutes utcOffset{0};
    uint64_t seed = 12345;
    float frameSeconds = 1.0f / 60.0f;
    int sceneLoadFrames = 2;
};

// A host for tests: fixed frame step, a fake clock that each frame steps by its time (both readings),
// seeded random, a fresh temporary data folder and in-memory preferences. The folder is removed when the
// test host goes.
class TestHost {
public:
    explicit TestHost(TestHostOptions options = {});
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;
    ~TestHost();

    void Step(int frames = 1);
    // Steps until the predicate holds (checked before each frame); false when maxFrames ran out first.
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames);

    Host& host() { return *host_; }
    FakeDeviceClock& clock() { return *clock_; }
    MemoryPreferenceStore& preferences() { return *preferences_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    float frameSeconds() const { return frameSeconds_; }

private:
    std::filesystem::path dataFolder_;
    std::shared_ptr<FakeDeviceClock> clock_;
    std::shared_ptr<MemoryPreferenceStore> preferences_;
    float frameSeconds_;
    std::unique_ptr<Host> host_;
};

}  // namespace engine
