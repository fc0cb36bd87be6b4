#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "account/game_server_settings.h"
#include "app/autoplay_report.h"
#include "app/game_launch.h"
#include "app/headless_run.h"
#include "app/purchase_script.h"
#include "app/start_sequence.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/save_file_writer.h"
#include "engine/host.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/device_info.h"
#include "engine/platform/scratch_folder.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/services/sandbox_attribution.h"
#include "engine/services/sandbox_in_app_review.h"
#include "engine/services/sandbox_services_core.h"
#include "engine/services/sandbox_sign_in.h"
#include "engine/services/sandbox_store.h"

namespace game::testing {
namespace {

constexpr const char* kGemPack = "com.brackwell.ostiv.gem.1";

template <class Sandbox, class Service>
Sandbox& AsSandbox(const std::shared_ptr<Service>& service) {
    auto sandbox = std::dynamic_pointer_cast<Sandbox>(service);
    if (!sandbox) throw std::logic_error("an outside service is not its sandbox");
    return *sandbox;
}

// The game as a player's device runs it, started again and again over one data folder, every outside
// service answering from a worker thread as the platform's do. Frames are stepped as fast as they go; waits
// on the workers and the save writer are bounded in wall time.
class PlayThroughTest : public ::testing::Test {
protected:
    static constexpr auto kWallClockPatience = std::chrono::seconds(120);

    PlayThroughTest() {
        unsetenv(engine::NetworkReachability::kEnvironmentVariable);
        engine::DeviceInfo::SetReachabilityOverride(true);
        // No game server: the start plays on the device's own save.
        GameServerSettings::Install(GameServerSettings::Defaults());
    }
    ~PlayThroughTest() override {
        Quit();
        DataManager::PlayerData.reset();
        StartSequence::OnEnded = nullptr;
        engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
        GameServerSettings::Install(GameServerSettings::FromEnvironment());
    }

    // Starts the game on the folder, as a launch of the app does, `later` after noon of 2027-01-05.
    void Launch(std::chrono::hours later = std::chrono::hours{0}) {
        engine::HostOptions options;
        options.dataFolder = folder_.Path();
        options.seed = 7;
        options.clock = std::make_shared<engine::FakeDeviceClock>(
            std::chrono::sys_days{std::chrono::year{2027} / 1 / 5} + std::chrono::hours{12} + later);
        host_ = std::make_unique<engine::Host>(std::move(options));
        PutEverySandboxOnItsWorker();
        ended_.reset();
        StartSequence::OnEnded = [this](StartEnd end) { ended_ = end; };
        SetUpAndLoadTheGame();
    }

    // Ends the running game as the main job does: the save written, then the host gone.
    void Quit() {
        if (!host_) return;
        SaveFileWriter::Shared().Drain();
        host_->Quit();
        host_->Shutdown();
        host_.reset();
        SaveFileWriter::Shared().Drain();
    }

    static void PutEverySandboxOnItsWorker() {
        using engine::OutsideServices;
        constexpr auto kWorker = engine::SandboxDelivery::WorkerThread;
        AsSandbox<engine::SandboxAdMediation>(OutsideServices::Ads()).options.delivery = kWorker;
        AsSandbox<engine::SandboxAnalytics>(OutsideServices::Analytics()).options.delivery = kWorker;
        AsSandbox<engine::SandboxAttribution>(OutsideServices::Attribution()).options.delivery = kWorker;
        AsSandbox<engine::SandboxStore>(OutsideServices::Store()).options.delivery = kWorker;
        AsSandbox<engine::SandboxSignIn>(OutsideServices::SignIn()).options.delivery = kWorker;
        AsSandbox<engine::SandboxSocialSdk>(OutsideServices::SocialSdk()).options.delivery = kWorker;
        AsSandbox<engine::SandboxServicesCore>(OutsideServices::Core()).options.delivery = kWorker;
        AsSandbox<engine::SandboxInAppReview>(OutsideServices::Review()).options.delivery = kWorker;
    }

    static engine::SandboxStore& Store() {
        return AsSandbox<engine::SandboxStore>(engine::OutsideServices::Store());
    }

    bool StartEnded() const { return ended_.has_value() && *ended_ != StartEnd::Failed; }

    // Steps frames, the report and the script told each one, until done holds; false when the wall-clock
    // patience ran out first.
    bool PlayUntil(app::RunReport* report, app::PurchaseScript* purchase, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kWallClockPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            host_->Step(1.0f / 60.0f);
            ++frame_;
            if (report) report->Update(frame_, StartEnded());
            if (purchase) purchase->Update(StartEnded());
        }
        return true;
    }

    // The bot plays the runs from the menu; it is switched off again once they have ended.
    void PlayRuns(int runs, app::PurchaseScript* purchase) {
        app::AutoPlayReport bot(out_, {.runs = runs, .ownFolder = false, .statsOut = std::nullopt});
        bot.Prepare();
        app::RunReport report(out_, runs, true);
        const bool played = PlayUntil(&report, purchase, [&] { return report.RunEnded(); });
        bot.StopBot();
        ASSERT_TRUE(played) << out_.str();
    }

    // Buys the product from the menu and waits until the script has told its answer.
    void Buy(const std::string& productId, bool confirmationsLost) {
        app::PurchaseScript purchase(productId, false, confirmationsLost, out_);
        ASSERT_TRUE(PlayUntil(nullptr, &purchase, [&] { return purchase.Done(); })) << out_.str();
    }

    static int64_t Gems() { return DataManager::GetResourceAmount(ResourceTypes::Gem); }

    engine::testing::ScratchFolder folder_;
    std::unique_ptr<engine::Host> host_;
    std::optional<StartEnd> ended_;
    std::ostringstream out_;
    int64_t frame_ = 0;
};

// The order of what a session told: every line found, each after the one before.
::testing::AssertionResult ToldInOrder(const std::string& told, std::initializer_list<std::string> lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = told.find(line, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << line << "\" not told after offset " << at << ":\n"
                                                 << told;
        at = found + line.size();
    }
    return ::testing::AssertionSuccess();
}

TEST_F(PlayThroughTest, ThreadsAPlayerPlaysBuysAndComesBackWithEveryServiceOnItsWorker) {
    constexpr int kFirstSessionRuns = 6;
    Launch();
    ASSERT_NO_FATAL_FAILURE(PlayRuns(kFirstSessionRuns, nullptr));
    EXPECT_TRUE(ToldInOrder(out_.str(), {"loop: ", "claimed", "ads: interstitial ad_inter closed (shown)",
                                         "offers: ", "menu shown", "run started"}));

    Buy(kGemPack, false);
    const int64_t gemsAfterFirst = Gems();
    Store().faults.loseConfirmations = true;
    Buy(kGemPack, true);
    const int64_t gemsAfterSecond = Gems();
    EXPECT_GT(gemsAfterFirst, 0);
    EXPECT_GT(gemsAfterSecond, gemsAfterFirst);
    ASSERT_EQ(Store().Pending().size(), 1u) << "the second order waits for its confirmation";
    ASSERT_TRUE(Store().Pending().front().info.has_value());
    const std::string pending = Store().Pending().front().info->transactionId;
    Quit();

    // Back two hours later: the five runs after the first spent the energy, and four points came back.
    out_.str("");
    Launch(std::chrono::hours{2});
    {
        app::PurchaseScript purchase(std::nullopt, false, false, out_);
        ASSERT_TRUE(PlayUntil(nullptr, &purchase, [&] { return StartEnded() && Store().Pending().empty(); }))
            << out_.str();
        EXPECT_EQ(Gems(), gemsAfterSecond) << "the pending order was granted before the restart";
        ASSERT_NO_FATAL_FAILURE(PlayRuns(1, &purchase));
    }
    EXPECT_TRUE(ToldInOrder(out_.str(), {"offers: ", "menu shown", "run started", "claimed"}));
    EXPECT_TRUE(ToldInOrder(out_.str(), {"purchase: " + pending + " already granted, confirmed"}));
    std::optional<PlayerData> saved = LocalDatabaseManager::LoadPlayerData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->CompletedRunCount, kFirstSessionRuns + 1);
}

}  // namespace
}  // namespace game::testing
