/*
 * Tests how the music, sound and vibration settings are loaded from and saved to the player
 * preferences, and how language display names map to codes. The on/off flags are static fields
 * filled by InitData, while volumes are read back from the preferences. Setting a volume also
 * switches the matching flag, so the tests check the field and its stored integer together. The
 * fixture resets the preferences store around each test, as both it and the flags outlive a test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/game_setting_data.h"
#include "data/records/language_name.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;

class GameSettingDataTest : public ::testing::Test {
protected:
    // The first-start test needs preferences without saved values, whatever ran before it.
    void SetUp() override { PlayerPrefs::SetStore(nullptr); }
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }
};

TEST_F(GameSettingDataTest, FirstStartHasEverythingOn) {
    // Turned off first, so that finding them on proves InitData set them.
    GameSettingData::IsPlayMusic = GameSettingData::IsPlaySound = GameSettingData::IsPlayVibration = false;
    GameSettingData::InitData();
    EXPECT_TRUE(GameSettingData::IsPlayMusic);
    EXPECT_TRUE(GameSettingData::IsPlaySound);
    EXPECT_TRUE(GameSettingData::IsPlayVibration);
    EXPECT_EQ(GameSettingData::MusicVolume(), 1.0f);
    EXPECT_EQ(GameSettingData::SoundVolume(), 1.0f);
}

TEST_F(GameSettingDataTest, OnlyAStoredOneReadsAsOn) {
    // A 2 reads as off: the flag is on for exactly 1, not for any nonzero value.
    PlayerPrefs::SetInt("IsPlayMusic", 2);
    PlayerPrefs::SetInt("IsPlaySound", 0);
    PlayerPrefs::SetInt("IsPlayVibration", 1);
    GameSettingData::InitData();
    EXPECT_FALSE(GameSettingData::IsPlayMusic);
    EXPECT_FALSE(GameSettingData::IsPlaySound);
    EXPECT_TRUE(GameSettingData::IsPlayVibration);
}

TEST_F(GameSettingDataTest, VolumeSettersClampAndSwitchTheFlag) {
    struct Case {
        float volume;
        float stored;
        bool on;
    };
    // Each row gives the volume passed in, the volume stored and the flag: 1.5 is cut to 1 and
    // switches on, -0.2 is raised to 0 and switches off. The flag alternates from row to row, so
    // each call has to switch it.
    const Case cases[] = {{0.0f, 0.0f, false}, {1.5f, 1.0f, true}, {-0.2f, 0.0f, false}, {0.4f, 0.4f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        GameSettingData::SetMusicVolume(c.volume);
        GameSettingData::SetSoundVolume(c.volume);
        // The fallback of -1 lies outside the volume range, so a value that was not written would
        // show.
        EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume", -1), c.stored);
        EXPECT_EQ(PlayerPrefs::GetFloat("SoundVolume", -1), c.stored);
        EXPECT_EQ(GameSettingData::IsPlayMusic, c.on);
        EXPECT_EQ(GameSettingData::IsPlaySound, c.on);
        EXPECT_EQ(PlayerPrefs::GetInt("IsPlayMusic", -1), c.on ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt("IsPlaySound", -1), c.on ? 1 : 0);
    }
}

TEST_F(GameSettingDataTest, StoredVolumeOutOfRangeReadsClamped) {
    // Written straight to the preferences, past the clamping setters, so the clamp on reading is
    // what is tested: 3 reads as 1 and -1 as 0.
    PlayerPrefs::SetFloat("MusicVolume", 3.0f);
    PlayerPrefs::SetFloat("SoundVolume", -1.0f);
    EXPECT_EQ(GameSettingData::MusicVolume(), 1.0f);
    EXPECT_EQ(GameSettingData::SoundVolume(), 0.0f);
}

TEST_F(GameSettingDataTest, NanVolumeReadsAndStoresAsTheDefault) {
    // NaN compares false with every bound, so a clamp made of plain comparisons can let it
    // through; it needs a case of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    PlayerPrefs::SetFloat("MusicVolume", nan);
    PlayerPrefs::SetFloat("SoundVolume", nan);
    EXPECT_EQ(GameSettingData::MusicVolume(), 1.0f);
    EXPECT_EQ(GameSettingData::SoundVolume(), 1.0f);

    GameSettingData::SetMusicVolume(nan);
    // The setter replaces NaN with the default 1 before storing, which also leaves the music flag
    // on.
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume", -1), 1.0f);
    EXPECT_TRUE(GameSettingData::IsPlayMusic);
}

TEST(LanguageNameTest, MapsDisplayNamesToCodesExactly) {
    EXPECT_EQ(LanguageName::GetLanguageName("English {United States}"), "english");
    EXPECT_EQ(LanguageName::GetLanguageName("Ả Rập (Arabic)"), "arabic");
    EXPECT_EQ(LanguageName::GetLanguageName("Dutch {Netherlands}"), "dutch");
    // A code is not itself a display name, so "english" gives "notdefine", the result for names
    // that are not found.
    EXPECT_EQ(LanguageName::GetLanguageName("english"), "notdefine");
    EXPECT_EQ(LanguageName::GetLanguageName("korean"), "notdefine");
}

}  // namespace
}  // namespace game
