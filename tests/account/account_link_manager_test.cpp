#include "account/account_link_manager.h"

#include <gtest/gtest.h>

#include "account/google_play_games_auth_provider.h"
#include "engine/test_host.h"

namespace game {
namespace {

TEST(AccountLinkManagerTest, MissingProvidersAreReplacedByUnavailablePlaceholders) {
    engine::TestHost host;
    EXPECT_FALSE(AccountLinkManager::GoogleProvider());

    auto google = AccountLinkManager::Get(ExternalAuthProvider::Google);
    ASSERT_TRUE(google);
    EXPECT_FALSE(google->IsAvailable());

    AccountLinkManager::Register(std::make_shared<GooglePlayGamesAuthProvider>(), nullptr);
    EXPECT_TRUE(AccountLinkManager::Get(ExternalAuthProvider::Google)->IsAvailable());
    auto gameCenter = AccountLinkManager::Get(ExternalAuthProvider::GameCenter);
    EXPECT_EQ(gameCenter->Provider(), ExternalAuthProvider::GameCenter);
    EXPECT_FALSE(gameCenter->IsAvailable());
}

}  // namespace
}  // namespace game
