/*
 * Checks that loading the player data restores a linked external account from the preferences, and
 * that wiping the local data ends that session and removes its keys.
 */
#include <gtest/gtest.h>

#include "account/session_manager.h"
#include "data/data_manager.h"
#include "data/save_test_support.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;

TEST(DataManagerAccountHooksTest, LoadRestoresTheLinkedAccountAndWipeForgetsIt) {
    engine::TestHost host;
    PlayerPrefs::SetString(SessionManager::kExternalIdKey, "g-1");
    PlayerPrefs::SetInt(SessionManager::kProviderKey, static_cast<int>(ExternalAuthProvider::Google));

    DataManager::InitData();
    EXPECT_TRUE(SessionManager::IsActive());
    EXPECT_EQ(SessionManager::LinkedExternalId(), "g-1");

    EXPECT_FALSE(testing::RunToEnd(host, DataManager::WipeLocalPlayerDataAsync()).error);
    EXPECT_FALSE(SessionManager::IsActive());
    EXPECT_FALSE(PlayerPrefs::HasKey(SessionManager::kExternalIdKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(SessionManager::kProviderKey));

    // Loading again proves that the link is gone from storage too: a leftover key could otherwise
    // revive the session at the next start.
    DataManager::InitData();
    EXPECT_FALSE(SessionManager::IsActive());
}

}  // namespace
}  // namespace game
