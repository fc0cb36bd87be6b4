/*
 * Checks which background track the sound manager plays as the game state changes, as tracks end
 * and as playlists are swapped. Each test drives the state through a GameStateManager component,
 * asks the manager to play, then reads the music source itself for the name of the running clip. A
 * follow-up track is expected one host frame after the source stops, so NextTracks steps the host
 * between two readings.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/state/game_state_manager.h"
#include "engine/scene/game_object.h"
#include "sound_test_fixture.h"

namespace game {
namespace {

class SoundMusicTest : public SoundManagerTest {
protected:
    // The component is created on first use and kept, so later calls in a test switch the same
    // manager.
    void EnterState(GameState state) {
        if (!states)
            states = engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
        states->PlayState(state);
    }

    // Empty text means silence: the source is not playing or has no clip.
    std::string Track() {
        const auto& clip = manager->bgMusicSource->clip();
        return manager->bgMusicSource->isPlaying() && clip ? clip->name() : "";
    }

    // The next tracks, each started by the manager once the one before has ended.
    std::vector<std::string> NextTracks(int count) {
        std::vector<std::string> tracks;
        for (int index = 0; index < count; ++index) {
            // Read before the stop, so the first entry is the track already running. The last step
            // leaves the following track playing, and the next call carries on there.
            tracks.push_back(Track());
            manager->bgMusicSource->Stop();
            host.Step();
        }
        return tracks;
    }

    GameStateManager* states = nullptr;
};

TEST_F(SoundMusicTest, EveryTrackOfAPlaylistPlaysOnceBeforeAnyRepeats) {
    EnterState(GameState::InGame);
    manager->PlayBackGroundMusic();
    for (int cycle = 0; cycle < 4; ++cycle) {
        const auto tracks = NextTracks(3);
        // The set ignores order but drops repeats, so a track heard twice in a cycle leaves two
        // names and fails.
        const std::set<std::string> distinct(tracks.begin(), tracks.end());
        EXPECT_EQ(distinct, (std::set<std::string>{"bgm_battle_1", "bgm_battle_2", "bgm_battle_3"}));
    }
}

TEST_F(SoundMusicTest, AStateChangeSwitchesPlaylistsAndStopStopsTheMusic) {
    EnterState(GameState::MainMenu);
    EXPECT_EQ(Track(), "");
    manager->PlayBackGroundMusic();
    EXPECT_EQ(Track().rfind("bgm_main_menu_", 0), 0u) << Track();
    EnterState(GameState::InGame);
    EXPECT_EQ(Track().rfind("bgm_battle_", 0), 0u) << Track();
    manager->StopBackGroundMusic();
    host.Step(5);
    EXPECT_EQ(Track(), "");
    EnterState(GameState::MainMenu);
    EXPECT_EQ(Track(), "");
}

TEST_F(SoundMusicTest, AStateWithoutPlayableTracksFallsBackToTheFirstPlayablePlaylist) {
    struct Case {
        const char* name;
        std::vector<BackgroundMusicPlaylist> playlists;
        std::string expectedPrefix;
    };
    const auto menuTrack = content.clips->Find("bgm_main_menu_1");
    const Case cases[] = {
        {"empty clips",
         {{GameState::InGame, {nullptr, nullptr}}, {GameState::MainMenu, {menuTrack}}},
         "bgm_main_menu_1"},
        {"no playlist", {{GameState::MainMenu, {menuTrack}}}, "bgm_main_menu_1"},
        {"nothing playable", {{GameState::InGame, {nullptr}}}, ""},
        {"no playlists", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops the music of the case before, which could otherwise satisfy this one.
        manager->StopBackGroundMusic();
        manager->backgroundMusicPlaylists = c.playlists;
        EnterState(GameState::InGame);
        manager->PlayBackGroundMusic();
        host.Step(3);
        EXPECT_EQ(Track(), c.expectedPrefix);
    }
}

}  // namespace
}  // namespace game
