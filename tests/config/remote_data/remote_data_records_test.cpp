/*
 * Pins the binary layout of the remote data records and how much variation their decoder accepts.
 * Golden bundles a record, its expected bytes and two closures, so records of different types can
 * share one table; ExpectRoundTrip covers larger records, where only equality after Encode and
 * Decode matters. OlderStage and NewerRule are encoded as one type and decoded as another, which
 * works because the bytes hold member lengths and order but no names. The last test feeds wrong
 * lengths and counts and checks which error code comes back.
 */
#include "config/remote_data/remote_data_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/records/hex.h"
#include "data/records/record_codec.h"
#include "remote_data_samples.h"

namespace game {
namespace {

using namespace RemoteData;
using testing::FromHex;
using testing::ToHex;

// One count byte (9), nine length bytes, then the values: 8 * 4 + 1 = 33 bytes, so 1 + 9 + 33 = 43
// in total. Numbers are little-endian: 0A 00 00 00 is EnemyCount 10, 00 00 00 3F is 0.5. The wave
// case embeds this string, so a change here affects two golden cases.
const std::string kEntryHex =
    "09 04 04 04 04 01 04 04 04 04 03 00 00 00 0A 00 00 00 00 00 00 3F 00 00 80 3F 00"
    " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

// The stage as a writer without the wave list wrote it.
struct OlderStage {
    int32_t StageID = 0;
    Text StageName;
    float DefaultWaveDelay = 0, AttackDistance = 0, StageMultiplier = 0, EnemyHealthMultiplier = 0,
          EnemyDamageMultiplier = 0;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    // The order of the calls is the order of the bytes, and the names are not written, so it must
    // match the leading members of StageConfigDto. Self is deduced, which lets one list serve
    // const and mutable records.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("StageID", self.StageID);
        v.Member("StageName", self.StageName);
        v.Member("DefaultWaveDelay", self.DefaultWaveDelay);
        v.Member("AttackDistance", self.AttackDistance);
        v.Member("StageMultiplier", self.StageMultiplier);
        v.Member("EnemyHealthMultiplier", self.EnemyHealthMultiplier);
        v.Member("EnemyDamageMultiplier", self.EnemyDamageMultiplier);
    }
};

// A segment rule as a newer writer with one more 8-byte member writes it.
struct NewerRule {
    SegmentRuleDto known;
    int64_t Extra = 0;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        // Reuses the real member list with the same visitor, so Extra lands directly behind the
        // twelve known members and the count becomes thirteen.
        SegmentRuleDto::Describe(v, self.known);
        v.Member("Extra", self.Extra);
    }
};

// The std::function members hide the record type, so cases of unrelated records fit in one array.
// size repeats the byte count by hand as a check on the hex text itself.
struct GoldenCase {
    std::string name;
    std::string hex;
    size_t size;
    std::function<std::vector<uint8_t>()> encode;
    std::function<bool(const std::vector<uint8_t>&)> decodesBack;
};

template <typename R>
GoldenCase Golden(std::string name, R record, std::string hex, size_t size) {
    // Each closure keeps its own copy of the record, so the case does not depend on the argument's
    // lifetime.
    return {std::move(name), std::move(hex), size, [record] { return Encode(record); },
            [record](const std::vector<uint8_t>& bytes) {
                const auto decoded = Decode<R>(bytes);
                return decoded.Ok() && decoded.record == record;
            }};
}

TEST(RemoteDataRecordsTest, GoldenBytesEncodeAndDecodeBack) {
    SegmentStageMultiplierDto multiplier;
    multiplier.StageID = 12;
    multiplier.StageMultiplier = 2;
    // 0A is the ten-byte length of the text: FD FF FF FF is -3, the complement of two UTF-8 bytes,
    // then the character count 2, then 57 31 for "W1". 2F is 47, the list's four-byte count plus
    // the 43-byte entry. Together 1 + 5 + 10 + 4 + 4 + 4 + 47 = 75.
    const std::string waveHex =
        "05 0A 04 04 04 2F FD FF FF FF 02 00 00 00 57 31 03 00 00 00 00 00 00 40 00 00 00 00"
        " 01 00 00 00 " +
        kEntryHex;
    // The database case encodes an untouched StageDatabaseDto, so its hex spells out the default
    // values, such as 00 00 A0 3F for 1.25; changing a default breaks this case.
    const GoldenCase cases[] = {
        Golden("spawn entry", testing::SampleEntry(), kEntryHex, 43),
        Golden("wave", testing::SampleWave(), waveHex, 75),
        Golden("segment stage multiplier", multiplier, "02 04 04 0C 00 00 00 00 00 00 40", 11),
        Golden(
            "new stage database", StageDatabaseDto{},
            "07 04 04 04 04 04 04 04 00 00 A0 3F CD CC 8C 3F 00 00 00 00 00 00 48 43 00 00 A0 41 71 3D 8A 3F"
            " 00 00 80 3F",
            36),
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> expected = FromHex(c.hex);
        // Stops at a hex string of the wrong length before its bytes are blamed on the encoder.
        ASSERT_EQ(expected.size(), c.size);
        EXPECT_EQ(ToHex(c.encode()), ToHex(expected));
        EXPECT_TRUE(c.decodesBack(expected));
    }
}

template <typename R>
void ExpectRoundTrip(const R& record) {
    const auto decoded = Decode<R>(Encode(record));
    // The message is built only when the assertion fails, so error is not touched on success. A
    // failure returns from this helper, not from the calling test.
    ASSERT_TRUE(decoded.Ok()) << decoded.error->message;
    EXPECT_EQ(decoded.record, record);
}

TEST(RemoteDataRecordsTest, EveryTopRecordRoundTrips) {
    // Covers absence at two depths: the second wave becomes absent inside its list, and the third
    // gains an absent entry behind its real one.
    StageConfigDto stage = testing::SampleStage(7, 3);
    (*stage.Waves)[1].reset();
    (*(*stage.Waves)[2]->Enemies).push_back(std::nullopt);
    ExpectRoundTrip(stage);
    ExpectRoundTrip(StageConfigDto{});

    SegmentRuleDto rule;
    rule.SegmentName = "whales";
    rule.StartEnabled = true;
    rule.StartYear = 2025;
    rule.StartMonth = 3;
    rule.StartDay = 1;
    // A default rule already holds a list here, which the arrow needs; the same goes for Rules,
    // Drops and Enemies below.
    rule.StageMultipliers->push_back(SegmentStageMultiplierDto{4, 2.5f});
    SegmentConfigDto segments;
    segments.Rules->push_back(rule);
    segments.Rules->push_back(std::nullopt);
    ExpectRoundTrip(segments);

    EnemyStatsDto enemy;
    enemy.ID = 11;
    enemy.Health = 120;
    enemy.ShieldCharges = 2;
    enemy.Drops->push_back(EnemyDropDto{2, 5, 50});
    EnemyStatsFileDto enemies;
    enemies.Enemies->push_back(enemy);
    ExpectRoundTrip(enemies);
    ExpectRoundTrip(StageDatabaseDto{});
}

// Forms an older or newer writer produces, and what they decode to.
TEST(RemoteDataRecordsTest, ToleratesOtherMemberLayouts) {
    {
        SCOPED_TRACE("wave whose entry list has length 0");
        // The five lengths are 4, 4, 4, 4 and 0. FF FF FF FF is a text length of -1 and means no
        // text, and a list of length 0 has no room even for its count, so both come back absent.
        // The 4 at the end shows that reading stays aligned after the absent text.
        const auto decoded =
            Decode<StageWaveDto>(FromHex("05 04 04 04 04 00 FF FF FF FF 00 00 00 00 00 00 00 00"
                                         " 04 00 00 00"));
        ASSERT_TRUE(decoded.Ok());
        EXPECT_FALSE(decoded.record->WaveID.has_value());
        EXPECT_FALSE(decoded.record->Enemies.has_value());
        EXPECT_EQ(decoded.record->EnemyCountRemain, 4);
    }
    {
        SCOPED_TRACE("stage of seven members has no wave list");
        // The stored count of 7 ends before the wave list, which therefore comes back absent while
        // the leading members are read as usual.
        const auto decoded = Decode<StageConfigDto>(Encode(OlderStage{2, "Stage 2", 0, 1.5f, 1.5f, 1, 1}));
        ASSERT_TRUE(decoded.Ok()) << decoded.error->message;
        EXPECT_EQ(decoded.record->StageID, 2);
        EXPECT_EQ(decoded.record->StageName, "Stage 2");
        EXPECT_FALSE(decoded.record->Waves.has_value());
    }
    {
        SCOPED_TRACE("rule of thirteen members skips the unknown eight bytes");
        NewerRule newer;
        newer.known.SegmentName = "s";
        newer.known.EndYear = 2030;
        // The stored length 8 tells the decoder how far to skip a member it has no field for.
        newer.Extra = -1;
        std::vector<uint8_t> bytes = Encode(newer);
        bytes.push_back(0x5A);  // a byte after the record stays unread
        const auto decoded = Decode<SegmentRuleDto>(bytes);
        ASSERT_TRUE(decoded.Ok()) << decoded.error->message;
        EXPECT_EQ(decoded.record, newer.known);
    }
    {
        SCOPED_TRACE("UTF-16 text reads like the UTF-8 form");
        // Length 8 covers a count of 2 and two 16-bit units; a positive count selects UTF-16, a
        // negative one UTF-8 as in the golden wave. The four other lengths are 0, and the record
        // still decodes.
        const auto decoded = Decode<StageWaveDto>(FromHex("05 08 00 00 00 00 02 00 00 00 57 00 31 00"));
        ASSERT_TRUE(decoded.Ok()) << decoded.error->message;
        EXPECT_EQ(decoded.record->WaveID, "W1");
    }
    {
        SCOPED_TRACE("absent list element");
        // Length 5 is the list count 1 plus one byte: FF stands where the element's member count
        // would be and marks it as absent.
        const auto decoded = Decode<EnemyStatsFileDto>(FromHex("01 05 01 00 00 00 FF"));
        ASSERT_TRUE(decoded.Ok()) << decoded.error->message;
        ASSERT_EQ(decoded.record->Enemies->size(), 1u);
        EXPECT_FALSE((*decoded.record->Enemies)[0].has_value());
    }
}

TEST(RemoteDataRecordsTest, RejectsNegativeOrOversizedMemberLengths) {
    // Both closures drop the record type and keep only the error, so one table can hold cases for
    // two records.
    const auto multiplierError = [](const std::vector<uint8_t>& bytes) {
        return Decode<SegmentStageMultiplierDto>(bytes).error;
    };
    const auto enemiesError = [](const std::vector<uint8_t>& bytes) {
        return Decode<EnemyStatsFileDto>(bytes).error;
    };
    struct Case {
        const char* name;
        const char* hex;
        std::function<std::optional<DecodeError>(const std::vector<uint8_t>&)> decode;
        DecodeErrorCode code;
    };
    // FF is read as a signed length of -1. 7F asks for 127 bytes where only 4 are left after the
    // first member. 82 introduces a four-byte length, here 0x40000000, against the same 4 bytes.
    // In the last case the member length 5 is right, so it is the list count that fails: 16
    // elements with one byte left.
    const Case cases[] = {
        {"negative length", "02 FF 04 0C 00 00 00 00 00 00 40", multiplierError,
         DecodeErrorCode::NegativeLength},
        {"length beyond the data", "02 04 7F 0C 00 00 00 00 00 00 40", multiplierError,
         DecodeErrorCode::LengthBeyondData},
        {"32-bit length beyond the data", "02 04 82 00 00 00 40 0C 00 00 00 00 00 00 40", multiplierError,
         DecodeErrorCode::LengthBeyondData},
        {"list count beyond the data", "01 05 10 00 00 00 FF", enemiesError,
         DecodeErrorCode::CountBeyondData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = c.decode(FromHex(c.hex));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->code, c.code);
    }
}

}  // namespace
}  // namespace game
