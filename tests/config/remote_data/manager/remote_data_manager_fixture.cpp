/*
 * Sets up and drives one simulated game start for the remote data tests. SetUp joins a fresh host,
 * a loopback site and the settings source; tests then publish a version, call RunToEnd and read
 * the summary or the store. Restart clears the state held in memory while the data folder and site
 * stay, which lets a test follow an installation over several starts.
 */
#include "remote_data_manager_fixture.h"

#include <chrono>
#include <thread>

#include "config/remote_data/app_identity.h"
#include "config/remote_data/remote_data_store.h"
#include "engine/platform/device_info.h"
#include "engine/platform/persistent_files.h"

namespace game::testing {

void RemoteDataManagerTest::SetUp() {
    AppIdentity::SetVersion("1.4.2");
    host_ = std::make_unique<engine::TestHost>();
    engine::DeviceInfo::SetReachabilityOverride(true);
    // The site's files live under the host's data folder, so the host has to exist first.
    site_ = std::make_unique<LoopbackRemoteDataSite>(host_->dataFolder() / "site");
    settings_.BaseUrl = site_->RootUrl();
    // Reads settings_ at each call, so a test can change the settings up to the moment a run asks
    // for them.
    RemoteDataManager::SetSettingsSource([this] { return settings_; });
}

void RemoteDataManagerTest::TearDown() {
    // The source captures this fixture and must be gone before the fixture is.
    RemoteDataManager::SetSettingsSource({});
    RemoteDataManager::ResetOnPlay();
    host_.reset();
    site_.reset();
    engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
    AppIdentity::SetVersion(AppIdentity::kDefaultVersion);
}

RemoteVersionsData RemoteDataManagerTest::Publish(int masterVersion, const std::vector<int>& stages) {
    return site_->Publish(kVersionPath, LoopbackRemoteDataSite::SampleVersion(masterVersion, stages));
}

void RemoteDataManagerTest::Restart() {
    RemoteDataStore::ResetOnPlay();
    RemoteDataManager::ResetOnPlay();
}

bool RemoteDataManagerTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        host_->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One last look, since the final step may have made the condition true.
    return done();
}

std::string RemoteDataManagerTest::RunToEnd(RemoteDataManager::StageProvider provider) {
    Manager().Begin(std::move(provider));
    // The condition is checked before the first step, so a run that is already over costs no
    // frame.
    EXPECT_TRUE(StepUntil([] { return !Manager().IsBusy(); })) << "the run did not end";
    return Manager().GetStatusSummary();
}

std::string RemoteDataManagerTest::StatusLine() {
    const std::string summary = Manager().GetStatusSummary();
    const size_t lineBreak = summary.find('\n');
    return lineBreak == std::string::npos ? "" : summary.substr(lineBreak + 1);
}

bool RemoteDataManagerTest::Stored(const std::string& name) const {
    // Asks both the store's index and the disk, as either could be out of step with the other.
    return RemoteDataStore::Has(name) && engine::PersistentFiles::Exists(host_->dataFolder() / name);
}

}  // namespace game::testing
