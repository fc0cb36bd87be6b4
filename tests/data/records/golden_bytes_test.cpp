/*
 * Holds a table of values with their exact stored bytes and checks encoding and decoding against
 * it. ValueCase, VarIntCase and RecordCase wrap differently typed values into one GoldenCase with
 * two functions, so a single loop can run the whole table. Two further tests check only the first
 * bytes of a new PlayerData and PetSaveData. A changed byte here means that data already stored
 * would be read differently.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/records/hex.h"
#include "data/records/player_data_codec.h"

namespace game {
namespace {

using testing::FromHex;
using testing::ToHex;

// Bytes a value or record must encode to, and the value they must decode back to.
struct GoldenCase {
    std::string name;
    std::string hex;
    std::function<std::vector<uint8_t>()> encode;  // empty for forms the writer never produces
    // True only if decoding gives back the expected value. The value and varint cases also require
    // that no bytes are left over.
    std::function<bool(std::span<const uint8_t>)> decodesBack;
};

// Pass false for written when the reader must accept a form that the writer does not produce. The
// encoder is then left empty and the loop skips it.
template <typename T>
GoldenCase ValueCase(std::string name, T value, std::string hex, bool written = true) {
    GoldenCase c{std::move(name), std::move(hex), {}, {}};
    if (written) {
        c.encode = [value] {
            ByteWriter out;
            ValueCodec<T>::Write(out, value);
            return out.Take();
        };
    }
    // Captured by value, because the function runs after ValueCase has returned.
    c.decodesBack = [value](std::span<const uint8_t> bytes) {
        ByteReader in(bytes);
        T read{};
        ValueCodec<T>::Read(in, read);
        return read == value && in.Remaining() == 0;
    };
    return c;
}

GoldenCase VarIntCase(int32_t value, std::string hex) {
    return GoldenCase{"varint " + std::to_string(value), std::move(hex),
                      [value] {
                          ByteWriter out;
                          out.WriteVarInt(value);
                          return out.Take();
                      },
                      [value](std::span<const uint8_t> bytes) {
                          ByteReader in(bytes);
                          return in.ReadVarInt() == value && in.Remaining() == 0;
                      }};
}

// Uses Encode and Decode for whole records. Ok is tested before the record is compared, so a
// failed decode counts as a mismatch.
template <typename R>
GoldenCase RecordCase(std::string name, R record, std::string hex) {
    return GoldenCase{std::move(name), std::move(hex), [record] { return Encode(record); },
                      [record](std::span<const uint8_t> bytes) {
                          auto result = Decode<R>(bytes);
                          return result.Ok() && result.record == record;
                      }};
}

GameResources FiftyGold() {
    GameResources resources;
    resources.ChangeResource(ResourceTypes::Gold, 50);
    return resources;
}

// Sets the first and the last two of eleven members and leaves zeros between them, so a member
// written in the wrong place shows up in the bytes.
PlayerStats SampleStats() {
    PlayerStats stats;
    stats.DamagePunch = 2.0f;
    stats.MaxEnemiesHitRight = 3;
    stats.GoldMul = 1.0f;
    return stats;
}

// The first value has eight different bytes, which makes the byte order visible: it is stored as
// 08 down to 01. Each entry takes 16 bytes, eight for the key and eight for the value, while the
// 32-bit pair dictionary below takes 8 per entry.
OrderedMap<CardType, int64_t> TwoCardPasses() {
    OrderedMap<CardType, int64_t> map;
    map.Set(CardType::GemCard, 0x0102030405060708);
    map.Set(CardType::SpeedCard, -1);
    return map;
}

// Started at 2027-01-04 00:00 UTC, not settled, summary shown; one entry in each list.
CarnivalSaveData SampleCarnival() {
    // Stored without length bytes: the count 08, the started flag, eight bytes of start time, 00
    // for not settled, 01 for summary shown, then the four lists, each with its own count.
    CarnivalSaveData carnival;
    carnival.HasStarted = true;
    carnival.StartDayTimestamp = 1799020800;
    carnival.SummaryShown = true;
    carnival.Tasks = std::vector<Nested<CarnivalTaskSave>>{CarnivalTaskSave{"t1", 5, true}};
    carnival.ClaimedMilestones = std::vector<int32_t>{10};
    carnival.Packs = std::vector<Nested<CarnivalPackSave>>{CarnivalPackSave{"p1", 2}};
    carnival.SummaryRewards = std::vector<Nested<CarnivalRewardSave>>{CarnivalRewardSave{1, 0, 250}};
    return carnival;
}

// A text starts with a signed number. Below -1 it is the complement of the UTF-8 byte count,
// followed by the count of UTF-16 units: "abc" gives FC FF FF FF (-4, three bytes) and then 3,
// while the emoji gives -5 for four bytes and then 2 units. A positive number counts UTF-16 units,
// a form that is read but not written. 0 is an empty text and -1 an absent one.
std::vector<GoldenCase> GoldenCases() {
    // Varints near zero take one byte, as with 4 and -5. Otherwise a marker gives the width: 86
    // for one signed byte, 84 for two bytes, 82 for four, so 300 is 84 2C 01. Records come in two
    // layouts. ResourceData has a length per member after its count, BoosterData goes straight to
    // its values. In GameResources the length 14 is 20 bytes: a four-byte list count and one
    // 16-byte ResourceData.
    return {
        ValueCase<Text>("text abc", "abc", "FC FF FF FF 03 00 00 00 61 62 63"),
        ValueCase<Text>("text abc utf16", "abc", "03 00 00 00 61 00 62 00 63 00", false),
        ValueCase<Text>("text surrogate pair utf16", "😀", "02 00 00 00 3D D8 00 DE", false),
        ValueCase<Text>("text absent", std::nullopt, "FF FF FF FF"),
        ValueCase<Text>("text empty", "", "00 00 00 00"),
        ValueCase<Text>("text emoji counts two units", "😀", "FB FF FF FF 02 00 00 00 F0 9F 98 80"),
        VarIntCase(4, "04"),
        VarIntCase(300, "84 2C 01"),
        VarIntCase(-5, "FB"),
        VarIntCase(-200, "84 38 FF"),
        VarIntCase(100000, "82 A0 86 01 00"),
        VarIntCase(-125, "86 83"),
        RecordCase("ResourceData", ResourceData{ResourceTypes::Gold, 50, 0},
                   "03 04 04 04 00 00 00 00 32 00 00 00 00 00 00 00"),
        RecordCase("GameResources", FiftyGold(),
                   "01 14 01 00 00 00 03 04 04 04 00 00 00 00 32 00 00 00 00 00 00 00"),
        RecordCase(
            "PlayerStats", SampleStats(),
            "0B 04 04 04 04 04 04 04 04 04 04 04 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 03 00 00 00 00 00 80 3F"),
        ValueCase<Dictionary<CardType, int64_t>>(
            "card pass dictionary", TwoCardPasses(),
            "02 00 00 00 02 00 00 00 00 00 00 00 08 07 06 05 04 03 02 01 "
            "07 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF"),
        ValueCase<Dictionary<int32_t, int32_t>>(
            "32-bit pair dictionary",
            [] {
                // 202 is stored as CA 00 00 00, with no padding between the key and its value.
                OrderedMap<int32_t, int32_t> map;
                map.Set(202, 1);
                return map;
            }(),
            "01 00 00 00 CA 00 00 00 01 00 00 00"),
        RecordCase(
            "EquipmentItemSaveData", EquipmentItemSaveData{7, 1003, RarityType::Rare, true, 1700000000000},
            "05 08 04 04 01 08 07 00 00 00 00 00 00 00 EB 03 00 00 02 00 00 00 01 00 68 E5 CF 8B 01 00 00"),
        RecordCase("EquippedEquipmentSlotSaveData", EquippedEquipmentSlotSaveData{EquipmentType::Ring, 7, 3},
                   "03 04 08 04 04 00 00 00 07 00 00 00 00 00 00 00 03 00 00 00"),
        RecordCase("PetProgressData", PetProgressData{7, 3, true, 12, false},
                   "05 04 04 01 04 01 07 00 00 00 03 00 00 00 01 0C 00 00 00 00"),
        RecordCase("PetOfferClaimData", PetOfferClaimData{2, std::nullopt, 1},
                   "03 04 04 04 02 00 00 00 FF FF FF FF 01 00 00 00"),
        RecordCase(
            "PetOfferClaimData ten-byte key", PetOfferClaimData{2, "2024-05-01", 1},
            "03 04 12 04 02 00 00 00 F5 FF FF FF 0A 00 00 00 32 30 32 34 2D 30 35 2D 30 31 01 00 00 00"),
        RecordCase("MainMenuUpgradeData", MainMenuUpgradeData{},
                   "05 04 04 04 04 01 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 00"),
        RecordCase("HeroMasteryData", HeroMasteryData{4, 3}, "02 04 04 04 00 00 00 03 00 00 00"),
        RecordCase("BoosterData", BoosterData{3}, "01 03 00 00 00"),
        RecordCase("TransactionData", TransactionData{"p", "t", "", true},
                   "04 FE FF FF FF 01 00 00 00 70 FE FF FF FF 01 00 00 00 74 00 00 00 00 01"),
        RecordCase("CarnivalTaskSave", CarnivalTaskSave{"t1", 5, true},
                   "03 FD FF FF FF 02 00 00 00 74 31 05 00 00 00 01"),
        RecordCase("CarnivalPackSave", CarnivalPackSave{"p1", 2},
                   "02 FD FF FF FF 02 00 00 00 70 31 02 00 00 00"),
        RecordCase("CarnivalRewardSave", CarnivalRewardSave{1, 0, 250},
                   "03 01 00 00 00 00 00 00 00 FA 00 00 00"),
        RecordCase("CarnivalSaveData", SampleCarnival(),
                   "08 01 00 E1 3A 6B 00 00 00 00 00 01 "
                   "01 00 00 00 03 FD FF FF FF 02 00 00 00 74 31 05 00 00 00 01 "
                   "01 00 00 00 0A 00 00 00 "
                   "01 00 00 00 02 FD FF FF FF 02 00 00 00 70 31 02 00 00 00 "
                   "01 00 00 00 03 01 00 00 00 00 00 00 00 FA 00 00 00"),
        ValueCase<Nested<TransactionData>>(
            "TransactionData before its granted mark", TransactionData{"p", "t", "", false},
            "03 FE FF FF FF 01 00 00 00 70 FE FF FF FF 01 00 00 00 74 00 00 00 00", false),
    };
}

TEST(GoldenBytesTest, EncodesAndDecodesTheStoredForms) {
    for (const GoldenCase& c : GoldenCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> expected = FromHex(c.hex);
        // Forms that are only read have no encoder. Calling an empty std::function would throw.
        if (c.encode) {
            EXPECT_EQ(ToHex(c.encode()), ToHex(expected));
        }
        EXPECT_TRUE(c.decodesBack(expected));
    }
}

// The count 6A (106) is followed by three absent texts of four FF bytes each, with no length bytes
// between. Adding a member to the record changes the first byte, so this prefix has to change with
// it.
TEST(GoldenBytesTest, NewPlayerDataStartsWithMemberCountAndAbsentTexts) {
    const std::vector<uint8_t> bytes = EncodePlayerData(PlayerData{});
    const std::vector<uint8_t> prefix = FromHex(
        "6A FF FF FF FF FF FF FF FF FF FF FF FF 01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00");
    // The copy below reads prefix.size() bytes, so a shorter result has to stop the test here.
    ASSERT_GE(bytes.size(), prefix.size());
    EXPECT_EQ(ToHex(std::vector<uint8_t>(bytes.data(), bytes.data() + prefix.size())), ToHex(prefix));
}

// The gaps count among the eleven (0B) members and keep a length of 0. Leaving them out would move
// each later length to the wrong member.
TEST(GoldenBytesTest, PetSaveDataWritesEmptyLengthsForItsTwoGaps) {
    const std::vector<uint8_t> bytes = Encode(PetSaveData{});
    // Header, then lengths: pets (4), equipped ids (4 + 12), summon xp (8), two gaps (0), ads used (4) ...
    EXPECT_EQ(ToHex(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 7)), "0B 04 10 08 00 00 04");
}

}  // namespace
}  // namespace game
