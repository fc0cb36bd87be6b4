/*
 * Checks how records with stated member lengths are written and read when an element is absent or
 * a length is unusual. Such a record is its member count, one length per member, then the member
 * values. The tests run ValueCodec over a ByteWriter or ByteReader, or pass hand-written bytes to
 * Decode, and then look at both the values and the bytes left over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/records/equipment_records.h"
#include "data/records/hex.h"
#include "data/records/pet_records.h"
#include "data/records/record_codec.h"

namespace game {
namespace {

using testing::FromHex;

TEST(EquipmentRecordsTest, AnAbsentListElementIsTheByte255AndReadsBackAbsent) {
    const List<Nested<EquipmentItemSaveData>> list = std::vector<Nested<EquipmentItemSaveData>>{
        EquipmentItemSaveData{7, 1003, RarityType::Rare, true, 1}, std::nullopt};
    ByteWriter out;
    ValueCodec<List<Nested<EquipmentItemSaveData>>>::Write(out, list);
    const std::vector<uint8_t> bytes = out.Take();
    // Four bytes of list count, 31 for the item and one for the absent element. The item is a
    // count byte, five length bytes and 8 + 4 + 4 + 1 + 8 bytes of values.
    ASSERT_EQ(bytes.size(), 4u + 31u + 1u);
    EXPECT_EQ(bytes.back(), 0xFF);

    ByteReader in(bytes);
    List<Nested<EquipmentItemSaveData>> read;
    ValueCodec<List<Nested<EquipmentItemSaveData>>>::Read(in, read);
    EXPECT_EQ(in.Remaining(), 0u);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(*read == *list);
}

// A member's stated length decides how many bytes it takes: a fixed member of another width is skipped and
// keeps its initial value, and everything after it is still read from its own bytes.
TEST(EquipmentRecordsTest, AFixedMemberOfAnotherLengthIsSkippedWithoutShiftingTheRest) {
    struct Case {
        const char* what;
        const char* hex;
        EquipmentItemSaveData expected;
    };
    // The usual header is 05 08 04 04 01 08. The first row states 4 for the owner id, so four
    // bytes are passed over, OwnerId stays 0, and the item id is still read as 1003.
    const Case cases[] = {
        {"owner id stated as 4 bytes",
         "05 04 04 04 01 08 07 00 00 00 EB 03 00 00 02 00 00 00 01 00 68 E5 CF 8B 01 00 00",
         {0, 1003, RarityType::Rare, true, 1700000000000}},
        {"rarity stated as 8 bytes",
         "05 08 04 08 01 08 07 00 00 00 00 00 00 00 EB 03 00 00 02 00 00 00 00 00 00 00 01 00 68 E5 CF 8B 01 "
         "00 00",
         {7, 1003, RarityType::Common, true, 1700000000000}},
        {"flag stated as 0 bytes",
         "05 08 04 04 00 08 07 00 00 00 00 00 00 00 EB 03 00 00 02 00 00 00 00 68 E5 CF 8B 01 00 00",
         {7, 1003, RarityType::Rare, false, 1700000000000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> bytes = FromHex(c.hex);
        ByteReader in(bytes);
        Nested<EquipmentItemSaveData> read;
        ValueCodec<Nested<EquipmentItemSaveData>>::Read(in, read);
        // Nothing left over shows that the skipped member took exactly its stated length.
        EXPECT_EQ(in.Remaining(), 0u);
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(*read == c.expected) << read->OwnerId << " " << read->ItemId;
    }
}

// A text carries its own size, so its end can be compared with the stated length. Unlike a fixed
// member of another width, a disagreement here is an error and not a skip.
TEST(EquipmentRecordsTest, ATextOrListNotEndingAtItsStatedLengthFailsTheDecode) {
    // PetOfferClaimData{2, "2024-05-01", 1}: the text takes 18 (0x12) bytes.
    const char* text = "F5 FF FF FF 0A 00 00 00 32 30 32 34 2D 30 35 2D 30 31";
    // The headers state 17 (0x11) and 19 (0x13) bytes, one too few and one too many. The spare
    // zero byte added below gives the second row the 4 + 19 + 4 bytes its header asks for, so it
    // cannot fail merely for lack of input.
    const char* rows[] = {"03 04 11 04 02 00 00 00 ", "03 04 13 04 02 00 00 00 "};
    for (const char* head : rows) {
        SCOPED_TRACE(head);
        const auto decoded = Decode<PetOfferClaimData>(FromHex(std::string(head) + text + " 01 00 00 00 00"));
        ASSERT_FALSE(decoded.Ok());
        EXPECT_EQ(decoded.error->code, DecodeErrorCode::LengthMismatch);
    }
    // The same text with its true length decodes, so the failures above come from the length
    // alone.
    const auto exact =
        Decode<PetOfferClaimData>(FromHex(std::string("03 04 12 04 02 00 00 00 ") + text + " 01 00 00 00"));
    ASSERT_TRUE(exact.Ok());
    EXPECT_TRUE(*exact.record == (PetOfferClaimData{2, "2024-05-01", 1}));
}

}  // namespace
}  // namespace game
