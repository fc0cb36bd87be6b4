/*
 * Exercises the one-shot sounds and volume settings of SoundManager, together with the sound table
 * and mixer behind them. Playback tests call the manager, step frames and read the recorded output
 * events or the mixer's decibel values; others draw from or search the sound table, or load
 * content directly. The table keeps a lookup beside soundDataList, so a test that edits the list
 * calls OnValidate before it relies on the change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/game_event_bus.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/destroy.h"
#include "sound_test_fixture.h"

namespace game {
namespace {

constexpr const char* kHit = "sfx_enemy_hit";
constexpr const char* kClick = "sfx_button_click";

TEST_F(SoundManagerTest, RepeatGuardPlaysAnIdOnceWithinEightyMilliseconds) {
    struct Case {
        int gapFrames;
        int expectedStarts;
    };
    // A frame is 10 ms here: a gap of 7 frames is 70 ms and still blocked, while 10 frames is 100
    // ms and plays again.
    const Case cases[] = {{0, 1}, {5, 1}, {7, 1}, {10, 2}, {30, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gapFrames);
        host.Step(20);  // clear of earlier cases
        Output().Clear();
        manager->PlayOneShot(AudioClipName::sfx_button_click);
        host.Step(c.gapFrames);
        manager->PlayOneShot(AudioClipName::sfx_button_click);
        EXPECT_EQ(Starts(kClick), c.expectedStarts);
    }
}

TEST_F(SoundManagerTest, SameClipByIdAndByClipObjectIsGuardedSeparately) {
    const auto clip = content.clips->Find(kClick);
    manager->PlayOneShot(AudioClipName::sfx_button_click);
    manager->PlayOneShot(clip, 0.5f);
    manager->PlayOneShot(clip, 0.5f);
    // One start by id plus one by clip object; the second clip call is blocked by the first, so 3
    // calls give 2 starts.
    EXPECT_EQ(Starts(kClick), 2);
}

TEST_F(SoundManagerTest, AnIdWithoutARowStillBlocksItself) {
    content.soundData->soundDataList.clear();
    content.soundData->OnValidate();
    // There is no row to play, yet the call still stamps the id's guard time.
    manager->PlayOneShot(AudioClipName::sfx_win);
    content.soundData->soundDataList.push_back(
        {AudioClipName::sfx_win, content.clips->Find("sfx_win"), {}, 1.0f});
    content.soundData->OnValidate();
    host.Step(5);
    manager->PlayOneShot(AudioClipName::sfx_win);
    EXPECT_EQ(Starts("sfx_win"), 0);
    // Brings the clock to 100 ms after the first call but 50 ms after the blocked one. The sound
    // then plays, so a blocked call does not restart the guard window.
    host.Step(5);
    manager->PlayOneShot(AudioClipName::sfx_win);
    EXPECT_EQ(Starts("sfx_win"), 1);
}

TEST_F(SoundManagerTest, OneShotPlaysAtTheRowVolumeAndStopOneShotEndsThem) {
    manager->PlayOneShot(AudioClipName::sfx_button_click);
    ASSERT_EQ(Output().events().size(), 1u);
    const SoundData* row = content.soundData->GetSoundData(AudioClipName::sfx_button_click);
    // Full effects volume sits at +6 dB on the mixer, twice the source's level.
    EXPECT_NEAR(Output().events().back().voice.volume, 2.0f * row->VolumeDefault, 1e-3);
    manager->StopOneShot();
    EXPECT_EQ(manager->fxMusicSource->oneShotCount(), 0);
}

TEST_F(SoundManagerTest, VolumesSetTheMixerGainsThroughTheEventBus) {
    struct Case {
        SoundMixerGroup group;
        float volume;
        float expectedDb;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Music follows 20 * log10(v), so 0.1 gives -20 dB; effects follow 20 * log10(2v), so 0.5
    // gives 0 dB and 1 gives 6.02 dB. Zero, negative and NaN volumes land on the -100 dB floor,
    // and 3 is clamped to 1.
    const Case cases[] = {
        {SoundMixerGroup::BGMusic, 0.0f, -100.0f}, {SoundMixerGroup::BGMusic, 1.0f, 0.0f},
        {SoundMixerGroup::BGMusic, 0.1f, -20.0f},  {SoundMixerGroup::BGMusic, -0.5f, -100.0f},
        {SoundMixerGroup::BGMusic, nan, -100.0f},  {SoundMixerGroup::BGMusic, 3.0f, 0.0f},
        {SoundMixerGroup::SoundFx, 0.0f, -100.0f}, {SoundMixerGroup::SoundFx, 0.5f, 0.0f},
        {SoundMixerGroup::SoundFx, 1.0f, 6.0206f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.group)) + " " + std::to_string(c.volume));
        if (c.group == SoundMixerGroup::BGMusic) {
            GameEventBus::OnChangeSound(c.volume);
        } else {
            GameEventBus::OnChangeSoundFx(c.volume);
        }
        EXPECT_NEAR(MixerDb(c.group), c.expectedDb, 1e-3);
    }
}

TEST_F(SoundManagerTest, FirstFrameAppliesTheStoredSettings) {
    engine::Destroy(manager->gameObject());
    // Lets the old manager go away before the settings change, so that the new one has to apply
    // them.
    host.Step();
    engine::PlayerPrefs::SetInt("IsPlayMusic", 0);
    engine::PlayerPrefs::SetInt("IsPlaySound", 1);
    engine::PlayerPrefs::SetFloat("MusicVolume", 1.0f);
    engine::PlayerPrefs::SetFloat("SoundVolume", 0.5f);
    // Both start values differ from the expected ones, so a pass shows that the manager wrote
    // them. Music is switched off, which wins over its stored volume of 1 and gives -100 dB.
    content.mixer->SetFloat("BGMusic", 0.0f);
    content.mixer->SetFloat("SoundFx", -30.0f);
    manager = CreateSoundManager(content);
    host.Step();
    EXPECT_FLOAT_EQ(MixerDb(SoundMixerGroup::BGMusic), -100.0f);
    EXPECT_NEAR(MixerDb(SoundMixerGroup::SoundFx), 0.0f, 1e-4);
}

TEST_F(SoundManagerTest, RandomClipDrawsOnlyThePrimaryAndNonEmptyVariations) {
    const auto primary = content.clips->Find("sfx_enemy_hit");
    const auto second = content.clips->Find("sfx_enemy_hit_2");
    const SoundData withPrimary{AudioClipName::sfx_enemy_hit, primary, {nullptr, second, nullptr}, 1.0f};
    const SoundData withoutPrimary{AudioClipName::sfx_enemy_hit, nullptr, {nullptr, second}, 1.0f};
    const SoundData empty{AudioClipName::sfx_enemy_hit, nullptr, {nullptr}, 1.0f};
    int primaryDraws = 0;
    for (int draw = 0; draw < 200; ++draw) {
        const auto clip = withPrimary.GetRandomClip();
        ASSERT_TRUE(clip == primary || clip == second);
        primaryDraws += clip == primary ? 1 : 0;
        EXPECT_EQ(withoutPrimary.GetRandomClip(), second);
    }
    // An even draw gives about 100 of 200 with a standard deviation near 7, so these bounds hardly
    // ever fail by chance but do catch a choice stuck on one clip.
    EXPECT_GT(primaryDraws, 50);
    EXPECT_LT(primaryDraws, 150);
    EXPECT_EQ(empty.GetRandomClip(), nullptr);
}

TEST(SoundDataSOTest, FirstRowOfAnIdWinsAndSearchIgnoresCase) {
    SoundDataSO table;
    table.soundDataList = {{AudioClipName::sfx_skill_qiblast, nullptr, {}, 0.3f},
                           {AudioClipName::sfx_skill_qiblast, nullptr, {}, 0.9f},
                           {AudioClipName::sfx_skill_qiblast_charge, nullptr, {}, 1.0f},
                           {AudioClipName::sfx_win, nullptr, {}, 1.0f}};
    ASSERT_NE(table.GetSoundData(AudioClipName::sfx_skill_qiblast), nullptr);
    EXPECT_FLOAT_EQ(table.GetSoundData(AudioClipName::sfx_skill_qiblast)->VolumeDefault, 0.3f);
    EXPECT_EQ(table.GetSoundData(AudioClipName::sfx_lose), nullptr);
    // A name search keeps duplicates: two qiblast rows and the charge row make 3.
    EXPECT_EQ(table.GetSoundDataByName("QIBLAST").size(), 3u);
    EXPECT_EQ(table.GetSoundDataByName("").size(), 4u);
    EXPECT_TRUE(table.GetSoundDataByName("thunder").empty());

    table.soundDataList.erase(table.soundDataList.begin());
    // Rebuilds the lookup; the former second row is now the first for its id, so 0.9 replaces 0.3.
    table.OnValidate();
    EXPECT_FLOAT_EQ(table.GetSoundData(AudioClipName::sfx_skill_qiblast)->VolumeDefault, 0.9f);
}

TEST(SoundContentTest, ContentRowsNameKnownClipsAndBadContentIsRefused) {
    const auto loaded = SoundContent::Load(OSTIV_CONTENT_DIR);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->soundData->soundDataList.size(), static_cast<size_t>(kAudioClipNameCount - 1));
    for (const SoundData& row : loaded->soundData->soundDataList) {
        SCOPED_TRACE(std::string(ToString(row.Name)));
        EXPECT_NE(row.Clip, nullptr);
    }
    float value = 0;
    EXPECT_TRUE(loaded->mixer->GetFloat("BGMusic", value));
    EXPECT_TRUE(loaded->mixer->GetFloat("SoundFx", value));

    const char* clips = R"({"clips": [{"name": "a", "length": 1}]})";
    const char* mixer = R"({"name": "m", "groups": []})";
    // An unknown sound id or broken JSON refuses the whole content, whereas an unknown clip name,
    // as below, keeps the row with a null Clip.
    EXPECT_FALSE(SoundContent::FromJson(clips, R"({"soundDataList": [{"Name": "sfx_nope"}]})", mixer));
    EXPECT_FALSE(SoundContent::FromJson(clips, "{", mixer));
    const auto missingClip =
        SoundContent::FromJson(clips, R"({"soundDataList": [{"Name": "sfx_win", "Clip": "b"}]})", mixer);
    ASSERT_TRUE(missingClip.has_value());
    EXPECT_EQ(missingClip->soundData->soundDataList.at(0).Clip, nullptr);
}

}  // namespace
}  // namespace game
