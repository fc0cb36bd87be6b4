/*
 * Checks that malformed bytes fail with the expected error code and never hand back a partial
 * record. One test runs a table of cases, some written by hand as small records and some made by
 * damaging one spot of a full save. As hides the record type of each case behind a common function
 * type, so a single loop can decode them all. The other test cuts the full save at every length
 * short of its whole size.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "data/records/hex.h"
#include "data/records/member_bytes.h"
#include "data/records/player_data_codec.h"
#include "data/records/populated_player_data.h"

namespace game {
namespace {

using testing::FromHex;

// A record of card-pass end times, to reach a dictionary of fixed-size pairs directly.
struct CardPasses {
    Dictionary<CardType, int64_t> Ends;
    static constexpr RecordForm kForm = RecordForm::Plain;
    // Self is deduced, so one member list serves both a const record being written and a mutable
    // one being read.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Ends", self.Ends);
    }
};

struct MalformedCase {
    std::string name;
    std::vector<uint8_t> bytes;
    DecodeErrorCode expected;
    // Returns the decode error, or nothing when the bytes decode.
    std::function<std::optional<DecodeError>(const std::vector<uint8_t>&)> decode;
};

// Builds the decode step for one record type. The result drops the record and keeps only the
// error, so the check for a partial record has to happen inside the lambda.
template <Record R>
std::function<std::optional<DecodeError>(const std::vector<uint8_t>&)> As() {
    return [](const std::vector<uint8_t>& bytes) {
        auto result = Decode<R>(bytes);
        EXPECT_FALSE(!result.Ok() && result.record.has_value()) << "partial record returned";
        return result.error;
    };
}

void WriteInt32At(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
    // Copied bytewise because the offset need not be aligned. The caller must leave four bytes at
    // the offset, as nothing checks the size.
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

// The populated save with one member's bytes altered at `delta` past the member's start.
std::vector<uint8_t> CorruptedSave(size_t member, size_t delta,
                                   const std::function<void(std::vector<uint8_t>&, size_t)>& edit) {
    const PlayerData player = testing::PopulatedPlayerData();
    std::vector<uint8_t> bytes = EncodePlayerData(player);
    // Cases number members from 1 while PlainMemberOffset counts from 0. Member 21 becomes index
    // 20, whose offset is the count byte plus the sizes of the first 20 members. The offset must
    // come from the same player that was encoded, since sizes depend on its contents.
    edit(bytes, testing::PlainMemberOffset(player, member - 1) + delta);
    return bytes;
}

std::vector<MalformedCase> MalformedCases() {
    // The three 4-byte values that end each resource case. They are well formed, so only the
    // count, length or header before them can cause the error.
    const std::string resource = " 00 00 00 00 32 00 00 00 00 00 00 00";
    // Each case breaks one rule and keeps the bytes around it plausible, so the code names that
    // rule. FE FF FF FF as a list count is -2, just below the -1 that marks an absent list. A
    // card-pass pair takes 16 bytes, so a count of 2 over one pair is beyond the data. In the save
    // cases the delta skips to the field: 1 passes a record's count byte, 4 passes a dictionary's
    // count to its first key, and 4 + 16 also passes the first pair to reach the second key.
    return {
        {"list count beyond data", FromHex("01 14 FF FF FF 7F 03 04 04 04" + resource),
         DecodeErrorCode::CountBeyondData, As<GameResources>()},
        {"list count below -1", FromHex("01 14 FE FF FF FF 03 04 04 04" + resource),
         DecodeErrorCode::InvalidCount, As<GameResources>()},
        {"negative one-byte length", FromHex("03 04 FB 04" + resource), DecodeErrorCode::NegativeLength,
         As<ResourceData>()},
        {"negative 32-bit length", FromHex("03 04 82 FF FF FF FF 04" + resource),
         DecodeErrorCode::NegativeLength, As<ResourceData>()},
        {"length beyond data", FromHex("03 04 7F 04" + resource), DecodeErrorCode::LengthBeyondData,
         As<ResourceData>()},
        {"unsigned 32-bit length of 2^31", FromHex("03 04 83 00 00 00 80 04" + resource),
         DecodeErrorCode::VarIntOutOfRange, As<ResourceData>()},
        {"unsigned 64-bit length of 2^32", FromHex("03 04 81 00 00 00 00 01 00 00 00 04" + resource),
         DecodeErrorCode::VarIntOutOfRange, As<ResourceData>()},
        {"reserved object header", FromHex("FA 04 04 04" + resource), DecodeErrorCode::InvalidHeader,
         As<ResourceData>()},
        {"duplicate text key",
         FromHex("01 02 00 00 00 FE FF FF FF 01 00 00 00 61 FF FE FF FF FF 01 00 00 00 61 FF"),
         DecodeErrorCode::DuplicateKey, As<PackAppearanceSaveData>()},
        {"absent text key", FromHex("01 01 00 00 00 FF FF FF FF FF"), DecodeErrorCode::AbsentKey,
         As<PackAppearanceSaveData>()},
        {"duplicate fixed key",
         FromHex("01 02 00 00 00 01 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 06 "
                 "00 00 00 "
                 "00 00 00 00"),
         DecodeErrorCode::DuplicateKey, As<CardPasses>()},
        {"dictionary count beyond data",
         FromHex("01 02 00 00 00 01 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00"),
         DecodeErrorCode::CountBeyondData, As<CardPasses>()},
        {"UTF-16 length impossible for the bytes",
         FromHex("03 FE FF FF FF FF FF FF 7F 61 FF FF FF FF FF FF FF FF"),
         DecodeErrorCode::TextLengthTooLarge, As<TransactionData>()},
        {"TransactionData of four members",
         FromHex("04 FE FF FF FF 01 00 00 00 70 FE FF FF FF 01 00 00 00 74 00 00 00 00 01"),
         DecodeErrorCode::InvalidMemberCount, As<TransactionData>()},
        {"UTF-8 byte count beyond data", FromHex("03 F0 FF FF FF 01 00 00 00 61"),
         DecodeErrorCode::CountBeyondData, As<TransactionData>()},
        {"UTF-16 count beyond data", FromHex("03 10 00 00 00 61 00"), DecodeErrorCode::CountBeyondData,
         As<TransactionData>()},
        {"value cut short", FromHex("01 03 00"), DecodeErrorCode::Truncated, As<BoosterData>()},
        {"save: list count beyond data",
         CorruptedSave(21, 0, [](auto& b, size_t at) { WriteInt32At(b, at, INT32_MAX); }),
         DecodeErrorCode::CountBeyondData, As<PlayerData>()},
        {"save: list count below -1",
         CorruptedSave(21, 0, [](auto& b, size_t at) { WriteInt32At(b, at, -7); }),
         DecodeErrorCode::InvalidCount, As<PlayerData>()},
        {"save: negative member length", CorruptedSave(37, 1, [](auto& b, size_t at) { b[at] = 0xFB; }),
         DecodeErrorCode::NegativeLength, As<PlayerData>()},
        {"save: repeated card-pass key",
         CorruptedSave(
             67, 4 + 16,
             [](auto& b, size_t at) { WriteInt32At(b, at, static_cast<int32_t>(CardType::GemCard)); }),
         DecodeErrorCode::DuplicateKey, As<PlayerData>()},
        {"save: absent dictionary key",
         CorruptedSave(78, 4, [](auto& b, size_t at) { WriteInt32At(b, at, -1); }),
         DecodeErrorCode::AbsentKey, As<PlayerData>()},
    };
}

TEST(MalformedInputTest, InvalidCountsLengthsAndKeysFailWithoutARecord) {
    for (const MalformedCase& c : MalformedCases()) {
        SCOPED_TRACE(c.name);
        const std::optional<DecodeError> error = c.decode(c.bytes);
        // The error is read next, so a case that decodes after all ends the whole test here; the
        // trace gives its name.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->code, c.expected) << error->message;
    }
}

TEST(MalformedInputTest, SaveTruncatedAtEveryOffsetFails) {
    const std::vector<uint8_t> bytes = EncodePlayerData(testing::PopulatedPlayerData());
    // Stops one short of the full size, the only length that should decode. Every shorter cut that
    // keeps the first byte still promises all members, so some member must run out of bytes.
    for (size_t length = 0; length < bytes.size(); ++length) {
        const auto result = DecodePlayerData(std::span(bytes.data(), length));
        // Asserts rather than expects, so a broken decoder reports the first bad length and not
        // thousands of them.
        ASSERT_FALSE(result.Ok()) << "length " << length;
        ASSERT_FALSE(result.record.has_value()) << "length " << length;
    }
}

}  // namespace
}  // namespace game
