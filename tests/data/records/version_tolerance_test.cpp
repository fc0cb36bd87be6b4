/*
 * Checks that records written with fewer, more or differently sized members are read by fixed
 * rules. Plain records are a count byte followed by the members: missing ones read as zero, and a
 * count above the known one is an error. Length-prefixed records store a length for each member
 * between the count and the data, so unknown or odd-sized members can be stepped over. The tests
 * build such bytes from the fixture or from short hex strings, decode them and compare members or
 * whole records.
 */
#include <gtest/gtest.h>

#include "data/records/hex.h"
#include "data/records/member_bytes.h"
#include "data/records/player_data_codec.h"
#include "data/records/populated_player_data.h"

namespace game {
namespace {

using testing::FromHex;

// A plain record stored with only its first `count` members reads them, and the rest at zero/false/absent.
template <Record R>
void ExpectReadsStoredPrefix(const R& record, size_t count) {
    SCOPED_TRACE(std::string(typeid(R).name()) + " with " + std::to_string(count) + " members");
    // Stores only the first members of the record, as a writer that knew no more of them would
    // have done.
    const auto decoded = Decode<R>(testing::EncodePlainPrefix(record, count));
    ASSERT_TRUE(decoded.Ok()) << decoded.error->message;
    const auto read = testing::EncodeMembers(*decoded.record);
    const auto stored = testing::EncodeMembers(record);
    const auto zero = testing::EncodeZeroMembers(record);
    // Compares the encoded bytes member by member, so that a failure names the member, counted
    // from 1.
    for (size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i], i < count ? stored[i] : zero[i]) << "member " << i + 1;
}

TEST(VersionToleranceTest, OlderPlainRecordsReadMissingMembersAsZero) {
    const PlayerData player = testing::PopulatedPlayerData();
    // Covers nothing stored, a single member, a cut in the middle, only the last member missing,
    // and the full record.
    for (size_t count : {0u, 1u, 40u, 105u, 106u}) ExpectReadsStoredPrefix(player, count);
    ExpectReadsStoredPrefix(TutorialSaveData{"hero_layer_tutorial", std::vector<int32_t>{1}}, 1);
    ExpectReadsStoredPrefix(*player.CarnivalData, 4);
    ExpectReadsStoredPrefix(*player.DailyGiftData, 2);
    // A purchase saved before transactions carried their granted mark.
    ExpectReadsStoredPrefix(TransactionData{"com.game.gold300", "GPA.1234", "{receipt}", true}, 3);
    // An offer pack's history without its timer start and skip count.
    ExpectReadsStoredPrefix(player.PackAppearanceData->Data->Find("StarterPack")->value(), 4);
}

// The bytes come from a default PlayerData, but only 40 members are stored. LevelDisplay is among
// them and keeps its 1; the others checked here come later and read as zero or absent, without the
// defaults of a new record filling in.
TEST(VersionToleranceTest, FortyMemberSaveHasZeroNotCreatedValues) {
    const auto decoded = DecodePlayerData(testing::EncodePlainPrefix(PlayerData{}, 40));
    ASSERT_TRUE(decoded.Ok());
    EXPECT_EQ(decoded.record->SelectedHeroId, 0);
    EXPECT_EQ(decoded.record->NextEquipmentOwnerId, 0);
    EXPECT_FALSE(decoded.record->HeroMasteryDataList.has_value());
    EXPECT_FALSE(decoded.record->PetData.has_value());
    EXPECT_EQ(decoded.record->LevelDisplay, 1);
}

TEST(VersionToleranceTest, PlainRecordWithMoreMembersThanKnownFails) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        // Hides the record type behind a common signature, so different records can share one
        // table.
        bool (*decodes)(const std::vector<uint8_t>&);
    };
    // Raises the member count by one and adds a zero byte to stand for the extra member. This
    // works only where the first byte is the count, as it is in plain records.
    auto grown = [](std::vector<uint8_t> bytes) {
        ++bytes[0];
        bytes.push_back(0);
        return bytes;
    };
    const PlayerData player = testing::PopulatedPlayerData();
    const Case cases[] = {
        {"PlayerData 107", grown(EncodePlayerData(player)),
         [](const std::vector<uint8_t>& b) { return DecodePlayerData(b).Ok(); }},
        {"CarnivalSaveData 9", grown(Encode(*player.CarnivalData)),
         [](const std::vector<uint8_t>& b) { return Decode<CarnivalSaveData>(b).Ok(); }},
        {"BoosterData 2", FromHex("02 03 00 00 00 00"),
         [](const std::vector<uint8_t>& b) { return Decode<BoosterData>(b).Ok(); }},
        {"PackAppearanceData 7", grown(Encode(player.PackAppearanceData->Data->Find("StarterPack")->value())),
         [](const std::vector<uint8_t>& b) { return Decode<PackAppearanceData>(b).Ok(); }},
        {"PackAppearanceSaveData 2", grown(Encode(*player.PackAppearanceData)),
         [](const std::vector<uint8_t>& b) { return Decode<PackAppearanceSaveData>(b).Ok(); }},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.decodes(c.bytes)) << c.name;
    // The checks after the loop pick cases by position: PlayerData has to stay first and
    // CarnivalSaveData second.
    const auto result = DecodePlayerData(cases[0].bytes);
    EXPECT_EQ(result.error->code, DecodeErrorCode::InvalidMemberCount);
    EXPECT_FALSE(result.record.has_value());
    // A record type that names itself is named in the error, with the counts.
    const auto carnival = Decode<CarnivalSaveData>(cases[1].bytes);
    ASSERT_FALSE(carnival.Ok());
    EXPECT_EQ(carnival.error->code, DecodeErrorCode::InvalidMemberCount);
    EXPECT_NE(carnival.error->message.find("CarnivalSaveData: expected at most 8, found 9"),
              std::string::npos)
        << carnival.error->message;
}

// Reads a record that a newer version wrote with one more member and checks that exactly its bytes are
// consumed.
template <Record R>
void ExpectExtraMemberSkipped(const R& record) {
    SCOPED_TRACE(typeid(R).name());
    // The extra member is five bytes long, a size that differs from a four-byte integer.
    const std::vector<uint8_t> bytes = testing::EncodePrefixedWithExtra(record, FromHex("DE AD BE EF 01"));
    ByteReader in(bytes);
    Nested<R> read;
    // Reads through the codec instead of Decode, because the reader's remaining byte count is
    // needed afterwards. Anything left over would be taken for the start of whatever follows the
    // record.
    ValueCodec<Nested<R>>::Read(in, read);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_TRUE(read == record);
}

TEST(VersionToleranceTest, LengthPrefixedRecordSkipsMembersItDoesNotKnow) {
    const PlayerData player = testing::PopulatedPlayerData();
    ExpectExtraMemberSkipped(ChestAdQuotaSaveData{KeyType::Gold, 3, "", "2024-05-01"});
    ExpectExtraMemberSkipped(*player.PlayerStats);
    ExpectExtraMemberSkipped(*player.PlayerUpgradeStats);
    ExpectExtraMemberSkipped(*player.GameResources);
    ExpectExtraMemberSkipped(EquipmentItemSaveData{7, 1003, RarityType::Rare, true, 1700000000000});
    ExpectExtraMemberSkipped(PetProgressData{7, 3, true, 12, false});
    ExpectExtraMemberSkipped(*player.PetData);
}

TEST(VersionToleranceTest, MemberWithLengthZeroReadsAsZero) {
    // Three members with lengths 4, 0 and 4. The first reads 5, the second has no bytes and reads
    // 0, and the third reads 7 from the bytes directly after the first.
    const auto resource = Decode<ResourceData>(FromHex("03 04 00 04 05 00 00 00 07 00 00 00"));
    ASSERT_TRUE(resource.Ok());
    EXPECT_TRUE(*resource.record == (ResourceData{ResourceTypes::Key, 0, 7}));

    // Here the first of five members has length 0, so the 2 that opens the data belongs to the
    // second.
    const auto upgrades =
        Decode<MainMenuUpgradeData>(FromHex("05 00 04 04 04 01 02 00 00 00 03 00 00 00 04 00 00 00 01"));
    ASSERT_TRUE(upgrades.Ok());
    EXPECT_TRUE(*upgrades.record == (MainMenuUpgradeData{0, 2, 3, 4, true}));
}

// A fixed-size member is read only at its own size; any other stored length is skipped whole, so the
// members after it are read from their own bytes.
TEST(VersionToleranceTest, FixedMemberOfAnotherLengthIsSkippedNotMisread) {
    struct Case {
        const char* name;
        const char* hex;
        HeroMasteryData expected;
    };
    // In "id of length 8" the eight bytes from 04 to the zeros after 09 are skipped, the id
    // becomes 0 and the level still reads 3. In the case with a level of length 2, the two bytes
    // 03 00 are not widened to 3: the level reads 0, and the third member is stepped over as
    // unknown.
    const Case cases[] = {
        {"id of length 0", "02 00 04 03 00 00 00", {0, 3}},
        {"id of length 2", "02 02 04 AA BB 03 00 00 00", {0, 3}},
        {"id of length 4", "02 04 04 04 00 00 00 03 00 00 00", {4, 3}},
        {"id of length 8", "02 08 04 04 00 00 00 09 00 00 00 03 00 00 00", {0, 3}},
        {"level of length 2 before a third member", "03 04 02 04 04 00 00 00 03 00 05 00 00 00", {4, 0}},
        {"third member of length 2", "03 04 04 02 04 00 00 00 03 00 00 00 AA BB", {4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = FromHex(c.hex);
        ByteReader in(bytes);
        Nested<HeroMasteryData> read;
        ValueCodec<Nested<HeroMasteryData>>::Read(in, read);
        EXPECT_EQ(in.Remaining(), 0u);
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(*read == c.expected) << read->HeroID << ", " << read->LevelMastery;
    }
    // The lengths ask for 8 + 4 = 12 bytes but only 8 follow, so the record is refused instead of
    // being read in part.
    const auto beyond = Decode<HeroMasteryData>(FromHex("02 08 04 04 00 00 00 03 00 00 00"));
    EXPECT_FALSE(beyond.Ok());
    EXPECT_EQ(beyond.error->code, DecodeErrorCode::LengthBeyondData);
}

TEST(VersionToleranceTest, UpgradeRecordReadsFewerAndMoreMembers) {
    // Three lengths and three values: the last two members are not stored and read as 0 and false.
    const auto older =
        Decode<MainMenuUpgradeData>(FromHex("03 04 04 04 02 00 00 00 03 00 00 00 04 00 00 00"));
    ASSERT_TRUE(older.Ok());
    EXPECT_TRUE(*older.record == (MainMenuUpgradeData{2, 3, 4, 0, false}));

    // Six lengths, the last being 2: the five known members are read and AA BB is skipped.
    const auto newer = Decode<MainMenuUpgradeData>(
        FromHex("06 04 04 04 04 01 02 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 01 AA BB"));
    ASSERT_TRUE(newer.Ok());
    EXPECT_TRUE(*newer.record == (MainMenuUpgradeData{2, 3, 4, 5, true}));
}

TEST(VersionToleranceTest, PetGapSlotsAreSkippedWhateverTheyHold) {
    PetSaveData pets = *testing::PopulatedPlayerData().PetData;
    // A gap slot is one whose encoded member is empty. The record is put together by hand below so
    // that these slots can carry bytes.
    const auto members = testing::EncodeMembers(pets);
    const std::vector<uint8_t> filler = FromHex("AA BB");
    ByteWriter out;
    out.WriteByte(static_cast<uint8_t>(members.size()));
    // The lengths of the whole record come before the first member's data, which is why two passes
    // are needed. Both must choose the filler for the same slots, or the lengths would no longer
    // fit the data.
    for (const auto& m : members) out.WriteVarInt(static_cast<int32_t>(m.empty() ? filler.size() : m.size()));
    for (const auto& m : members) {
        const auto& bytes = m.empty() ? filler : m;
        out.WriteBytes(bytes.data(), bytes.size());
    }
    const auto decoded = Decode<PetSaveData>(out.Bytes());
    ASSERT_TRUE(decoded.Ok());
    EXPECT_TRUE(*decoded.record == pets);
}

TEST(VersionToleranceTest, ChallengeDifficultyIsRecomputedNotRead) {
    ChallengeProgressData challenge;
    challenge.HighestClearedDifficulty = 4;
    std::vector<uint8_t> bytes = Encode(challenge);
    // The difficulty is the last member, a four-byte little-endian integer, so its lowest byte
    // lies four from the end.
    bytes[bytes.size() - 4] = 99;  // the stored current difficulty
    const auto decoded = Decode<ChallengeProgressData>(bytes);
    ASSERT_TRUE(decoded.Ok());
    // The result comes from the highest cleared difficulty, 4 + 1, and the stored 99 has no
    // effect. Encoding again writes 5 in its place.
    EXPECT_EQ(decoded.record->CurrentDifficulty(), 5);
    EXPECT_EQ(Encode(*decoded.record)[bytes.size() - 4], 5);
}

// Nine members in declaration order, the computed difficulty last; six (an older record) read the rest at
// zero; ten are refused.
TEST(VersionToleranceTest, ChallengeProgressIsStoredAsNineMembers) {
    ChallengeProgressData challenge;
    challenge.ChallengeType = ChallengeType::Energy;
    challenge.HighestClearedDifficulty = 4;
    challenge.BonusClaimedDifficulties = std::vector<int32_t>{1, 3};
    challenge.AttemptsRemaining = 2;
    // Each byte differs, so the expected hex shows the byte order: 08 is written first and 01
    // last.
    challenge.LastDailyRecoveryUnixMs = 0x0102030405060708;
    challenge.ExtraAttemptsUsedToday = 1;
    challenge.CardAttemptsCreditedEndTimeSeconds = 0x11223344;
    // After the count 09 come the type 2, the cleared difficulty 4, the list as its length 2
    // followed by 1 and 3, and the two attempts left. The credited end time takes eight bytes
    // although its value fits in four, and the computed 5 closes the record.
    EXPECT_EQ(Encode(challenge), FromHex("09 02000000 04000000 02000000 01000000 03000000 02000000"
                                         " 0807060504030201 01000000 00000000 4433221100000000 05000000"));
    // Set to 7 so that reading 0 below proves the member was missing from the six stored ones and
    // not merely zero when written.
    challenge.CardAttemptsGranted = 7;
    const auto older = Decode<ChallengeProgressData>(testing::EncodePlainPrefix(challenge, 6));
    ASSERT_TRUE(older.Ok());
    EXPECT_EQ(older.record->ExtraAttemptsUsedToday, 1);
    EXPECT_EQ(older.record->CardAttemptsGranted, 0);
    EXPECT_EQ(older.record->CardAttemptsCreditedEndTimeSeconds, 0);
    EXPECT_EQ(older.record->CurrentDifficulty(), 5);
    std::vector<uint8_t> grown = Encode(challenge);
    ++grown[0];
    // Four zero bytes form a whole integer, so the refusal comes from the count of ten and not
    // from data running out.
    grown.insert(grown.end(), {0, 0, 0, 0});
    const auto refused = Decode<ChallengeProgressData>(grown);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.error->code, DecodeErrorCode::InvalidMemberCount);
}

}  // namespace
}  // namespace game
