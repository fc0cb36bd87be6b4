/*
 * Checks how two small offer records cope with a stored member count below, equal to or above the
 * one they know. Missing members read as zero or absent, extra ones fail the decode, and writing
 * always uses the full count. Bytes are given as hex literals and compared with whole records or
 * error messages.
 */
#include "data/records/offer_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/hex.h"
#include "data/records/record_codec.h"

namespace game {
namespace {

using testing::FromHex;

// "2027-01-05 10:00:00" as the serializer writes a text.
constexpr const char* kStampBytes =
    "EC FF FF FF 13 00 00 00 32 30 32 37 2D 30 31 2D 30 35 20 31 30 3A 30 30 3A 30 30";

// A record stored with 0 to 4 members reads those present; the rest stay zero and without text.
TEST(OfferRecordsTest, DailyGiftRecordReadsEveryStoredMemberCountUpToFour) {
    struct Case {
        std::string hex;
        DailyGiftSaveData expected;
    };
    // Reused for the four-member case: substr(2) cuts off the leading 03, so 04 goes in front of
    // the same values 2, 5 and 4 before the text is added.
    const std::string three = "03 02 00 00 00 05 00 00 00 04 00 00 00";
    const Case cases[] = {
        {"00", {0, 0, 0, std::nullopt}},
        {"01 02 00 00 00", {2, 0, 0, std::nullopt}},
        {"02 02 00 00 00 05 00 00 00", {2, 5, 0, std::nullopt}},
        {three, {2, 5, 4, std::nullopt}},
        {"04" + three.substr(2) + " " + kStampBytes, {2, 5, 4, "2027-01-05 10:00:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        const auto decoded = Decode<DailyGiftSaveData>(FromHex(c.hex));
        ASSERT_TRUE(decoded.Ok()) << decoded.error->message;
        EXPECT_EQ(*decoded.record, c.expected);
    }
    EXPECT_EQ(Encode(cases[4].expected), FromHex(cases[4].hex))
        << "a record is written with its four members";
    // A newly created record differs from one decoded from "00": its second member is 1 and its
    // text is empty, where the decoded one has 0 and no text.
    EXPECT_EQ(Encode(DailyGiftSaveData{}), FromHex("04 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00"));
}

// A count above the members known fails and names the record with both counts.
TEST(OfferRecordsTest, ARecordWithMoreMembersThanKnownFailsNamingItsType) {
    struct Case {
        const char* hex;
        // A plain function pointer is enough because the lambdas capture nothing; each one fixes
        // its own record type.
        bool (*decodes)(const std::vector<uint8_t>&, std::string&);
        const char* message;
    };
    // Both inputs carry bytes for the extra member, one after the four known and four after the
    // one known, so the count itself is what fails.
    const Case cases[] = {
        {"05 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00",
         [](const std::vector<uint8_t>& b, std::string& error) {
             const auto decoded = Decode<DailyGiftSaveData>(b);
             if (!decoded.Ok()) error = decoded.error->message;
             return decoded.Ok();
         },
         "DailyGiftSaveData: expected at most 4, found 5"},
        {"02 03 00 00 00 00 00 00 00",
         [](const std::vector<uint8_t>& b, std::string& error) {
             const auto decoded = Decode<BoosterData>(b);
             if (!decoded.Ok()) error = decoded.error->message;
             return decoded.Ok();
         },
         "BoosterData: expected at most 1, found 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        std::string error;
        EXPECT_FALSE(c.decodes(FromHex(c.hex), error));
        // Looks for the text anywhere in the message, so wording around it may change.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// The booster stock: one 32-bit count; an empty record holds none.
TEST(OfferRecordsTest, BoosterRecordBytes) {
    EXPECT_EQ(Encode(BoosterData{3}), FromHex("01 03 00 00 00"));
    const auto stored = Decode<BoosterData>(FromHex("01 03 00 00 00"));
    ASSERT_TRUE(stored.Ok());
    EXPECT_EQ(stored.record->SampleBooster, 3);
    const auto empty = Decode<BoosterData>(FromHex("00"));
    ASSERT_TRUE(empty.Ok());
    EXPECT_EQ(empty.record->SampleBooster, 0);
}

}  // namespace
}  // namespace game
