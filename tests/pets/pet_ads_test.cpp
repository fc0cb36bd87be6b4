#include "pets/pet_ads.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "engine/test_host.h"
#include "pets/pet_system_links.h"

namespace game {
namespace {

// A loaded record and an ad manager stand-in that keeps the handlers of the ad it accepted.
class PetAdsTest : public ::testing::Test {
protected:
    // The placement is noted before the answer, so a refused ad is still listed. A refusal keeps
    // no handlers, which leaves those of an earlier ad in place.
    PetAdsTest() {
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->CreateTimeString = "profile-a";
        PetSystemLinks::Get().ShowRewardedVideo = [this](const std::string& placement,
                                                         engine::Action rewarded, engine::Action closed) {
            placements.push_back(placement);
            if (!acceptAds) return false;
            onRewarded = std::move(rewarded);
            onClosed = std::move(closed);
            return true;
        };
        EventManager::Register(EventName::PetAdsChanged, changedListener);
    }
    // The link, the event list and the ad state are global and outlive the test. The link and the
    // listener capture this fixture, so they must be removed before its members go.
    ~PetAdsTest() override {
        EventManager::UnRegister(EventName::PetAdsChanged, changedListener);
        PetSystemLinks::Get().ShowRewardedVideo = nullptr;
        PetSystem::IsMutating = false;
        PetAds::ResetStatics();
        DataManager::PlayerData.reset();
    }

    // A command that notes its operation id and answers `answer`.
    PetSystem::Command Counted(PetCommandResult answer = {}) {
        // The captures live in the closure and not in the coroutine frame, so the command object
        // has to stay alive until the body has read answer. The operation id is a parameter and is
        // held by the frame itself.
        return [this, answer](std::string operationId) -> engine::Task<PetCommandResult> {
            operationIds.push_back(std::move(operationId));
            co_return answer;
        };
    }
    bool Ask(PetSystem::Command command, const std::string& placement = PetAds::kSummonPlacement) {
        return PetAds::Request(placement, std::move(command),
                               [this](const PetCommandResult& result) { results.push_back(result); });
    }

    engine::TestHost host;
    bool acceptAds = true;
    std::vector<std::string> placements;
    engine::Action onRewarded;
    engine::Action onClosed;
    std::vector<std::string> operationIds;
    std::vector<PetCommandResult> results;
    int changes = 0;
    // Kept as a member because UnRegister needs the same listener that was registered.
    engine::Action changedListener = engine::Action::Closure([this] { ++changes; });
};

TEST_F(PetAdsTest, OnlyPetPlacementsShowAnAd) {
    EXPECT_EQ(PetAds::FoodPlacement("7"), "ad_pet_food_7");
    // These are turned down before the ad manager is asked and raise no change event. The match is
    // case-sensitive, as the capital letter in the last one shows.
    for (const char* refused : {"ad_summon", "", "Ad_pet_summon"}) {
        EXPECT_FALSE(Ask(Counted(), refused)) << refused;
    }
    EXPECT_FALSE(PetAds::Request(PetAds::kSummonPlacement, nullptr, nullptr)) << "no command";
    EXPECT_TRUE(placements.empty());
    EXPECT_EQ(changes, 0);
    ASSERT_TRUE(Ask(Counted(), PetAds::FoodPlacement("7")));
    EXPECT_EQ(placements, (std::vector<std::string>{"ad_pet_food_7"}));
    EXPECT_TRUE(PetAds::Pending());
    EXPECT_EQ(changes, 1);
}

TEST_F(PetAdsTest, ASecondTapWhilePendingIsRefusedAndARefusedAdLeavesNothingPending) {
    ASSERT_TRUE(Ask(Counted()));
    EXPECT_FALSE(Ask(Counted()));
    EXPECT_EQ(placements.size(), 1u);
    onClosed();
    EXPECT_FALSE(PetAds::Pending());
    acceptAds = false;
    EXPECT_FALSE(Ask(Counted()));
    EXPECT_FALSE(PetAds::Pending());
    // One for the first request, one for its close, and two for the request whose ad was refused.
    // The second tap adds none, because it never became current.
    EXPECT_EQ(changes, 4) << "each request became current and stopped being current";
}

// The reward waits for the pet command in flight, runs its command once with a 32-hex operation id, and
// is reported after the close.
TEST_F(PetAdsTest, BusyPetsWaitThenTheRewardIsGrantedOnce) {
    // The flag marks this answer, so that the result can be recognized when it arrives after the
    // close.
    PetCommandResult granted;
    granted.LocalSaved = true;
    ASSERT_TRUE(Ask(Counted(granted)));
    PetSystem::IsMutating = true;
    onRewarded();
    // A repeated reward for the same ad must not queue a second command; the count of one below
    // checks this.
    onRewarded();
    host.Step(5);
    EXPECT_TRUE(operationIds.empty());
    PetSystem::IsMutating = false;
    host.Step(2);
    ASSERT_EQ(operationIds.size(), 1u);
    EXPECT_EQ(operationIds[0].size(), 32u);
    EXPECT_EQ(operationIds[0].find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(results.empty()) << "not before the close";
    EXPECT_TRUE(PetAds::Pending());
    onClosed();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].LocalSaved);
    EXPECT_FALSE(PetAds::Pending());
    // Handlers that fire after the request has finished find nothing to act on: no new command and
    // no second result.
    onRewarded();
    onClosed();
    host.Step(2);
    EXPECT_EQ(operationIds.size(), 1u);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(PetAdsTest, AnAdClosedBeforeItsRewardGrantsNothing) {
    ASSERT_TRUE(Ask(Counted()));
    onClosed();
    EXPECT_FALSE(PetAds::Pending());
    // The close already ended the request, so a late reward is ignored. The caller hears nothing
    // of it, not even a failure.
    onRewarded();
    host.Step(3);
    EXPECT_TRUE(operationIds.empty());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Ask(Counted())) << "the next request is possible";
}

struct SwitchCase {
    const char* name;
    bool rewardFirst;
};

// Adds the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class PetAdsProfileSwitchTest : public PetAdsTest, public ::testing::WithParamInterface<SwitchCase> {};

// Switched before the reward: no command. Switched after the command: no callback. Either way the request
// is dropped with its change event and the new profile may ask.
TEST_P(PetAdsProfileSwitchTest, AProfileSwitchDropsTheRequest) {
    ASSERT_TRUE(Ask(Counted()));
    if (GetParam().rewardFirst) {
        onRewarded();
        // Enough frames for the command to run; its result then waits for the close, which is
        // where the switch cuts in.
        host.Step(2);
    }
    // The record changes first, since the identity passed on below is read from it.
    DataManager::PlayerData->CreateTimeString = "profile-b";
    PetAds::OnProfileChanged(DataManager::CurrentRecordIdentity());
    // One event for the request and one for its drop, in both cases: running the command raises
    // none.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(PetAds::Pending());
    onRewarded();
    onClosed();
    host.Step(2);
    EXPECT_EQ(operationIds.size(), GetParam().rewardFirst ? 1u : 0u);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Ask(Counted()));
}

// The row names become part of the test names, so they must be unique and use letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Moments, PetAdsProfileSwitchTest,
                         ::testing::Values(SwitchCase{"BeforeTheReward", false},
                                           SwitchCase{"AfterTheCommand", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PetAdsTest, ACommandThatFailsAnswersSaveFailedWithItsText) {
    ASSERT_TRUE(Ask([](std::string) -> engine::Task<PetCommandResult> {
        throw std::runtime_error("disk full");
        // Never reached, but it makes the lambda a coroutine, so the exception goes to the task
        // and is not thrown out of the call itself.
        co_return PetCommandResult{};
    }));
    onRewarded();
    host.Step(2);
    onClosed();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Error, PetFailure::SaveFailed);
    // The caller gets this fixed text; the exception's own "disk full" is not passed on in the
    // message.
    EXPECT_EQ(results[0].Message, "Pet Ads reward could not be committed.");
}

}  // namespace
}  // namespace game
