/*
 * Builds a host on a fake clock, in-memory preferences and a fresh temporary folder, and steps it
 * by a fixed frame time.
 */
#include "engine/test_host.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/platform/data_folder.h"

namespace engine {

namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern must be writable; afterwards it holds the
    // real path.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    return pattern;
}

}  // namespace

TestHost::TestHost(TestHostOptions options)
    : dataFolder_(MakeTemporaryFolder()),
      clock_(std::make_shared<FakeDeviceClock>(options.start, options.utcOffset)),
      preferences_(std::make_shared<MemoryPreferenceStore>()),
      frameSeconds_(options.frameSeconds) {
    HostOptions hostOptions;
    hostOptions.sceneLoadFrames = options.sceneLoadFrames;
    hostOptions.dataFolder = dataFolder_;
    hostOptions.preferences = preferences_;
    hostOptions.clock = clock_;
    hostOptions.steppedClock = clock_;
    hostOptions.seed = options.seed;
    host_ = std::make_unique<Host>(std::move(hostOptions));
}

TestHost::~TestHost() {
    // The host is destroyed first, while the folder it was given still exists.
    host_.reset();
    DeviceClock::Install(nullptr);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void TestHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) host_->Step(frameSeconds_);
}

bool TestHost::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        host_->Step(frameSeconds_);
    }
    // Looks once more after the last frame: maxFrames 3 allows three steps and four checks.
    return predicate();
}

}  // namespace engine
