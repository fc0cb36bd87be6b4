/*
 * Exercises the length-prefixed form of the pet records: a slot count, one length per slot, then
 * the slot contents in the same order. EncodeFirstSlots stands in for an older writer,
 * hand-written hex supplies lengths that disagree with their contents, and seeded random records
 * check the full round trip. Several tests turn on the difference between an absent value, an
 * empty one and a created default.
 */
#include "data/records/pet_records.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/records/hex.h"
#include "data/records/member_bytes.h"
#include "data/records/record_codec.h"

namespace game {
namespace {

using testing::FromHex;
using testing::ToHex;

// The record as a writer that knows only its first `count` slots writes it.
template <Record R>
std::vector<uint8_t> EncodeFirstSlots(const R& record, size_t count) {
    // Encodes every member and keeps the first ones, so count must not exceed the record's slots;
    // the indexing below is unchecked.
    const auto members = testing::EncodeMembers(record);
    ByteWriter out;
    out.WriteByte(static_cast<uint8_t>(count));
    // All lengths come before any contents, hence two loops over the same slots.
    for (size_t i = 0; i < count; ++i) out.WriteVarInt(static_cast<int32_t>(members[i].size()));
    for (size_t i = 0; i < count; ++i) out.WriteBytes(members[i].data(), members[i].size());
    return out.Take();
}

TEST(PetRecordsTest, AnEmptyKeyIsFourZeroBytesAndStaysApartFromAnAbsentOne) {
    const PetOfferClaimData empty{2, "", 1};
    // The key's slot is 4 bytes long, holding a count of 0. An absent key would fill 4 bytes as
    // well, so the value and not the length keeps the two apart.
    EXPECT_EQ(ToHex(Encode(empty)), ToHex(FromHex("03 04 04 04 02 00 00 00 00 00 00 00 01 00 00 00")));
    const auto decoded = Decode<PetOfferClaimData>(Encode(empty));
    ASSERT_TRUE(decoded.Ok());
    EXPECT_TRUE(*decoded.record == empty);
    EXPECT_FALSE(*decoded.record == (PetOfferClaimData{2, std::nullopt, 1}));
}

TEST(PetRecordsTest, SaveDataAlwaysWritesElevenLengthsWithTheGapsEmpty) {
    PetSaveData pets;
    // Works on a new record because its lists start out empty rather than absent.
    pets.Pets->push_back(PetProgressData{7, 3, true, 12, false});
    pets.AdsDate = "2024-05-01";
    pets.CompletedOperations->push_back("op-1");
    const auto members = testing::EncodeMembers(pets);
    ASSERT_EQ(members.size(), 11u);
    ByteWriter head;
    head.WriteByte(11);
    for (const auto& member : members) head.WriteVarInt(static_cast<int32_t>(member.size()));
    const std::vector<uint8_t> expected = head.Take();
    const std::vector<uint8_t> bytes = Encode(pets);
    // Compares only the count byte and the lengths; the contents after them are left to the
    // round-trip tests.
    EXPECT_EQ(ToHex(std::vector<uint8_t>(bytes.begin(),
                                         bytes.begin() + static_cast<std::ptrdiff_t>(expected.size()))),
              ToHex(expected));
    // The fourth and fifth slots are gaps. Each still has a length, of 0, so later members keep
    // their positions.
    EXPECT_TRUE(members[3].empty() && members[4].empty());
}

TEST(PetRecordsTest, MembersAnOlderWriterLeftOutReadAsZeroOrAbsent) {
    PetSaveData full;
    full.Pets->push_back(PetProgressData{7, 3, true, 12, true});
    full.TotalSummonXp = 5110;
    full.AdsUsed = 2;
    full.AdsDate = "2024-05-01";
    full.LegacyMigrated = true;

    // Keeps the pets, the equipped ids and the summon total; the ad fields and the migration flag
    // set above are cut off.
    const auto three = Decode<PetSaveData>(EncodeFirstSlots(full, 3));
    ASSERT_TRUE(three.Ok());
    PetSaveData expected;
    expected.Pets = full.Pets;
    expected.TotalSummonXp = 5110;
    // A created record has empty lists here, but slots that were never stored read as absent, so
    // the expected record must be cleared to match.
    expected.OfferClaims.reset();
    expected.CompletedOperations.reset();
    EXPECT_TRUE(*three.record == expected);

    const auto one = Decode<PetSaveData>(EncodeFirstSlots(full, 1));
    ASSERT_TRUE(one.Ok());
    EXPECT_FALSE(one.record->EquippedPetIds.has_value()) << "absent, not three zeros";

    const auto pet = Decode<PetProgressData>(EncodeFirstSlots(PetProgressData{7, 3, true, 12, true}, 3));
    ASSERT_TRUE(pet.Ok());
    EXPECT_TRUE(*pet.record == (PetProgressData{7, 3, true, 0, false})) << "Level 0, not its created 1";
}

// A fixed member stated at another width is skipped by its length; a text or list not ending at its stated
// length fails the decode.
TEST(PetRecordsTest, MembersStatedAtAnotherLengthAreSkippedOrRejected) {
    // The second length says 2, covering AA BB. Shards stays 0, and the reader moves on by the
    // stated length, so the following 01 and 0C 00 00 00 still land as true and 12.
    const auto shards =
        Decode<PetProgressData>(FromHex("05 04 02 01 04 01 07 00 00 00 AA BB 01 0C 00 00 00 00"));
    ASSERT_TRUE(shards.Ok());
    EXPECT_TRUE(*shards.record == (PetProgressData{7, 0, true, 12, false})) << "a 2-byte Shards is skipped";

    struct Case {
        const char* what;
        const char* hex;
    };
    // Three ids take 4 + 12 = 16 bytes. The second case states 0x14, which is 20, so its list ends
    // four bytes before its slot does.
    const Case rejected[] = {
        // Equipped ids: a count of 3 (16 bytes) stated as 12, the other slots empty.
        {"id list shorter than its count",
         "03 04 0C 00 00 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"id list longer than its count",
         "03 04 14 00 00 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const Case& c : rejected) {
        SCOPED_TRACE(c.what);
        const auto decoded = Decode<PetSaveData>(FromHex(c.hex));
        ASSERT_FALSE(decoded.Ok());
        EXPECT_EQ(decoded.error->code, DecodeErrorCode::LengthMismatch);
    }
    // A key that says 15 bytes where its slot holds 10.
    const auto overrun = Decode<PetOfferClaimData>(
        FromHex("03 04 12 04 02 00 00 00 F0 FF FF FF 0F 00 00 00 32 30 32 34 2D 30 35 2D 30 31 01 00 00 00"));
    // Only failure is asserted, not a code: 15 bytes would run past the slot's 10 and the 4 of the
    // last member, beyond the end of the data.
    EXPECT_FALSE(overrun.Ok());
}

// Random records, absent and empty texts and lists among them, read back equal: the pet transactions roll
// back through this form.
TEST(PetRecordsTest, RandomRecordsReadBackEqual) {
    // The fixed seed makes a failing round repeatable. The standard leaves the distribution's
    // method open, so another standard library may draw other values.
    std::mt19937 random(20240501);
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Gives an absent text, an empty one, a plain date or a non-ASCII text, whose UTF-8 byte count
    // differs from its character count.
    const auto text = [&pick]() -> Text {
        const int kind = pick(0, 3);
        if (kind == 0) return std::nullopt;
        if (kind == 1) return std::string();
        return kind == 2 ? std::string("2024-05-0") + static_cast<char>('0' + pick(1, 9))
                         : std::string("Ünïcødé ✓");
    };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        PetSaveData pets;
        if (pick(0, 4) == 0) pets.Pets.reset();
        // Checks the list on each pass, since it may have just been reset and must not be pushed
        // into.
        for (int i = pick(0, 4); pets.Pets && i > 0; --i) {
            if (pick(0, 5) == 0) {
                pets.Pets->push_back(std::nullopt);
                continue;
            }
            pets.Pets->push_back(PetProgressData{pick(-5, 99), pick(0, 1 << 30), pick(0, 1) == 1,
                                                 pick(0, 100), pick(0, 1) == 1});
        }
        if (pick(0, 4) == 0) pets.EquippedPetIds.reset();
        // The cast comes first so the product is 64-bit; it reaches at most 2^50, far beyond a
        // 32-bit count.
        pets.TotalSummonXp = static_cast<int64_t>(pick(0, 1 << 30)) * pick(1, 1 << 20);
        pets.AdsUsed = pick(-3, 20);
        pets.AdsDate = text();
        pets.AdsCooldownStart = text();
        for (int i = pick(0, 3); i > 0; --i)
            pets.OfferClaims->push_back(PetOfferClaimData{pick(1, 9), text(), pick(0, 5)});
        for (int i = pick(0, 3); i > 0; --i) pets.CompletedOperations->push_back(text());
        if (pick(0, 4) == 0) pets.CompletedOperations.reset();
        pets.LegacyMigrated = pick(0, 1) == 1;
        const auto decoded = Decode<PetSaveData>(Encode(pets));
        // The message is evaluated only on failure, when an error is there to read.
        ASSERT_TRUE(decoded.Ok()) << decoded.error->message;
        EXPECT_TRUE(*decoded.record == pets);
    }
}

}  // namespace
}  // namespace game
