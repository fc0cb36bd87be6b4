/*
 * Runs the social SDK manager against a sandbox that can hide the game, show it again and fail its
 * start. Hiding sets the global time scale to 0 and showing sets it back to 1, while a resume
 * either activates a started SDK again or retries a failed start.
 */
#include "services/social_sdk_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_sign_in.h"
#include "engine/test_host.h"
#include "engine/time.h"

namespace game {
namespace {

class SocialSdkManagerTest : public ::testing::Test {
protected:
    SocialSdkManagerTest() { engine::OutsideServices::Install(social); }

    engine::TestHost host;
    std::shared_ptr<engine::SandboxSocialSdk> social = std::make_shared<engine::SandboxSocialSdk>();
};

TEST_F(SocialSdkManagerTest, TheGameStandsStillWhileTheSdkHidesIt) {
    auto* manager = engine::GameObject::Create("social")->AddComponent<SocialSdkManager>();
    // The sandbox answers after this many frames, so nothing can be checked earlier.
    host.Step(social->options.answerFrames);
    EXPECT_TRUE(social->IsInitialized());
    EXPECT_EQ(social->ActivationCount(), 1);

    social->HideGame();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    social->ShowGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Going into pause must not count as an activation; only the return does.
    manager->OnApplicationPause(true);
    EXPECT_EQ(social->ActivationCount(), 1);
    manager->OnApplicationPause(false);
    EXPECT_EQ(social->ActivationCount(), 2);
}

TEST_F(SocialSdkManagerTest, AFailedStartIsTriedAgainOnResume) {
    // Only the first start is scripted to fail, so the retry succeeds.
    social->options.scriptedOutcomes = {false};
    auto* manager = engine::GameObject::Create("social")->AddComponent<SocialSdkManager>();
    host.Step(social->options.answerFrames);
    EXPECT_FALSE(social->IsInitialized());
    EXPECT_EQ(social->ActivationCount(), 0);
    manager->OnApplicationPause(false);
    host.Step(social->options.answerFrames);
    EXPECT_TRUE(social->IsInitialized());
    EXPECT_EQ(social->ActivationCount(), 1);
    social->HideGame();  // the creation's visibility callback stays
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Brings the time scale back from 0 before the test ends.
    social->ShowGame();
}

}  // namespace
}  // namespace game
