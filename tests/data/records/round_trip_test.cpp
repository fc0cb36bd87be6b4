/*
 * Checks that a PlayerData survives encoding and decoding unchanged, both as values and as bytes.
 * The first test guards the fixture the second relies on, since a member left at its default could
 * be lost without notice. The others cover states that are easy to mix up: absent against empty,
 * and a record that is absent altogether.
 */
#include <gtest/gtest.h>

#include "data/records/member_bytes.h"
#include "data/records/player_data_codec.h"
#include "data/records/populated_player_data.h"

namespace game {
namespace {

TEST(RoundTripTest, PopulatedPlayerDataSetsEveryMemberAwayFromItsCreatedValue) {
    const auto populated = testing::EncodeMembers(testing::PopulatedPlayerData());
    const auto created = testing::EncodeMembers(PlayerData{});
    // A member added to PlayerData fails here first, before the loop can compare anything.
    ASSERT_EQ(populated.size(), 106u);
    for (size_t i = 0; i < populated.size(); ++i) EXPECT_NE(populated[i], created[i]) << "member " << i + 1;
}

TEST(RoundTripTest, PopulatedPlayerDataWritesBackByteForByte) {
    const PlayerData original = testing::PopulatedPlayerData();
    const std::vector<uint8_t> first = EncodePlayerData(original);
    // The first byte is the member count, 0x6A being 106.
    ASSERT_EQ(first.front(), 0x6A);

    const auto decoded = DecodePlayerData(first);
    ASSERT_TRUE(decoded.Ok()) << decoded.error->message;
    ASSERT_TRUE(decoded.record.has_value());
    EXPECT_TRUE(*decoded.record == original);
    // Encoding again also catches a change in the bytes that the equality above might not notice.
    EXPECT_EQ(EncodePlayerData(*decoded.record), first);
}

TEST(RoundTripTest, AbsentAndEmptyStayDistinct) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture and get the record as an
        // argument.
        void (*set)(PlayerData&, bool empty);
    };
    const Case cases[] = {
        {"text", [](PlayerData& p, bool empty) { p.NickName = empty ? Text("") : std::nullopt; }},
        {"list",
         [](PlayerData& p, bool empty) {
             p.AvatarOwnedList = empty ? List<int32_t>(std::vector<int32_t>{}) : std::nullopt;
         }},
        {"list of records",
         [](PlayerData& p, bool empty) {
             // std::in_place makes a list that is present and empty; a bare {} would not say which
             // state is meant.
             p.EquipmentOwnedList = empty ? decltype(p.EquipmentOwnedList)(std::in_place) : std::nullopt;
         }},
        {"dictionary",
         [](PlayerData& p, bool empty) {
             p.CardPassEndTimes = empty ? decltype(p.CardPassEndTimes)(std::in_place) : std::nullopt;
         }},
        {"nested record",
         [](PlayerData& p, bool empty) {
             p.BoosterData = empty ? Nested<BoosterData>(BoosterData{}) : std::nullopt;
         }},
    };
    for (const Case& c : cases) {
        for (bool empty : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (empty ? " empty" : " absent"));
            PlayerData original;
            c.set(original, empty);
            const auto decoded = DecodePlayerData(EncodePlayerData(original));
            ASSERT_TRUE(decoded.Ok());
            EXPECT_TRUE(*decoded.record == original);
        }
    }
}

// Success does not mean there is a record: for FF the decode is Ok and the record is empty, so a
// caller has to check both.
TEST(RoundTripTest, AbsentRecordIsTheSingleByteFF) {
    EXPECT_EQ(Encode(std::optional<PlayerData>()), std::vector<uint8_t>{0xFF});
    const auto decoded = DecodePlayerData(std::vector<uint8_t>{0xFF});
    EXPECT_TRUE(decoded.Ok());
    EXPECT_FALSE(decoded.record.has_value());
}

}  // namespace
}  // namespace game
