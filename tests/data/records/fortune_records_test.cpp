/*
 * Pins the stored bytes of the four fortune records and checks how FortuneRepository creates or
 * repairs them inside the player data. The sample builders and the hex constants describe the same
 * values, with the daily shop nested in the state and the state nested in the save.
 * ExpectFortuneGolden compares the two in both directions. Older saves are imitated by encoding
 * only the first members of a sample, and the repository has to fill in what such a save lacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/records/fortune_records.h"
#include "data/records/hex.h"
#include "data/records/member_bytes.h"
#include "data/records/record_codec.h"
#include "events/fortune/model/fortune_repository.h"

namespace game {
namespace {

using testing::FromHex;
using testing::ToHex;

// Fills the collections in different ways on purpose: some with one entry, QuestProgressById
// absent and ClaimedQuestIds empty. Absent is written as FF FF FF FF and empty as 00 00 00 00, so
// the two must not be mixed up.
FortuneStateSaveData SampleFortuneState() {
    FortuneStateSaveData state;
    state.PityCount = 40;
    state.TotalSuccessfulSpins = 12;
    state.ClaimedMilestoneIds = std::vector<Text>{"m10"};
    OrderedMap<std::string, int32_t> offers;
    offers.Set("x1", 2);
    state.ExchangePurchaseCountByOfferId = offers;
    OrderedMap<int32_t, int32_t> packages;
    packages.Set(1400, 1);
    state.IapPurchaseCountByCategory = packages;
    state.QuestProgressById = std::nullopt;
    state.ClaimedQuestIds = std::vector<Text>{};
    state.DailyShop = FortuneDailyShopSaveData{"20270105", 1, 2, 3};
    // Not the default, so a test that cuts off this last member can see that it was not read.
    state.BannerOpened = true;
    return state;
}

FortuneSaveData SampleFortuneSave() {
    FortuneSaveData save;
    save.HasInitialized = true;
    save.CurrentRotationIndex = 1;
    save.CurrentSequence = 2;
    save.SessionStartTimestamp = 1799136000;  // 2027-01-05 08:00:00
    save.SessionEndTimestamp = 1799366400;    // 2027-01-08 00:00:00
    OrderedMap<int32_t, Nested<FortuneStateSaveData>> states;
    states.Set(1, SampleFortuneState());
    // A type whose state is absent: the key is written, followed by the single byte FF.
    states.Set(2, std::nullopt);
    save.StateByType = states;
    save.PendingQuestRewards = std::vector<Nested<FortunePendingRewardSaveData>>{
        FortunePendingRewardSaveData{2, "m10", 12, 1003, 1, 3}};
    return save;
}

// Decodes the given hex and not the bytes just encoded, so matching mistakes in writer and reader
// cannot cancel out. Passing the hex through FromHex and ToHex evens out its spacing, which leaves
// the constants free to group bytes.
template <typename R>
void ExpectFortuneGolden(const char* name, const R& record, const std::string& hex) {
    EXPECT_EQ(ToHex(Encode(record)), ToHex(FromHex(hex))) << name;
    const auto decoded = Decode<R>(FromHex(hex));
    ASSERT_TRUE(decoded.Ok()) << name;
    EXPECT_EQ(decoded.record, record) << name;
}

// These records have no length bytes: the member count 04 is followed directly by the values. The
// text "20270105" takes F7 FF FF FF, the complement of its 8 bytes, then its 8 units, then the
// characters.
const std::string kDailyShopHex =
    "04 F7 FF FF FF 08 00 00 00 32 30 32 37 30 31 30 35 01 00 00 00 02 00 00 00 03 00 00 00";
const std::string kPendingHex =
    "06 02 00 00 00 FC FF FF FF 03 00 00 00 6D 31 30 0C 00 00 00 EB 03 00 00 01 00 00 00 03 00 00 00";
// Joined from kDailyShopHex, so it has to stay below it: such constants in one file are
// initialised in the order they are defined. 28 is PityCount 40, and 78 05 is the category 1400.
const std::string kStateHex =
    "09 28 00 00 00 0C 00 00 00 "
    "01 00 00 00 FC FF FF FF 03 00 00 00 6D 31 30 "           // ClaimedMilestoneIds
    "01 00 00 00 FD FF FF FF 02 00 00 00 78 31 02 00 00 00 "  // ExchangePurchaseCountByOfferId
    "01 00 00 00 78 05 00 00 01 00 00 00 "                    // IapPurchaseCountByCategory
    "FF FF FF FF 00 00 00 00 " +  // QuestProgressById absent, ClaimedQuestIds empty
    kDailyShopHex +
    " 01";

TEST(FortuneRecordsTest, TheFourRecordsWriteTheirGoldenBytes) {
    ExpectFortuneGolden("daily shop", FortuneDailyShopSaveData{"20270105", 1, 2, 3}, kDailyShopHex);
    ExpectFortuneGolden("daily shop, no day", FortuneDailyShopSaveData{},
                        "04 FF FF FF FF 00 00 00 00 00 00 00 00 00 00 00 00");
    ExpectFortuneGolden("pending", FortunePendingRewardSaveData{2, "m10", 12, 1003, 1, 3}, kPendingHex);
    ExpectFortuneGolden("state", SampleFortuneState(), kStateHex);
    // Count byte 07, the flag, a four-byte rotation index, then sequence, start and end of eight
    // bytes each.
    const std::string prefix =
        "07 01 01 00 00 00 02 00 00 00 00 00 00 00 00 A3 3C 6B 00 00 00 00 "
        "00 27 40 6B 00 00 00 00";
    EXPECT_EQ(FromHex(prefix).size(), 30u) << "header, then 1 + 4 + 8 + 8 + 8 bytes back to back";
    ExpectFortuneGolden(
        "save", SampleFortuneSave(),
        prefix + " 02 00 00 00 01 00 00 00 " + kStateHex + " 02 00 00 00 FF " + "01 00 00 00 " + kPendingHex);
    // FF in place of the member count stands for no record. Decoding it succeeds and yields an
    // empty optional, so callers have to check the record as well as Ok.
    EXPECT_EQ(Encode(std::optional<FortuneSaveData>{}), FromHex("FF")) << "an absent record";
    const auto absent = Decode<FortuneSaveData>(FromHex("FF"));
    ASSERT_TRUE(absent.Ok());
    EXPECT_FALSE(absent.record.has_value());
}

// A record that claims one member more than it has fails the read.
template <typename R>
void ExpectOneMemberTooMany(const R& record) {
    // The first byte is the member count, so a state goes from 9 to 10. The extra zero byte gives
    // the claimed member something to read, which leaves the count itself as the reason for the
    // failure.
    std::vector<uint8_t> bytes = Encode(record);
    ++bytes[0];
    bytes.push_back(0);
    const auto decoded = Decode<R>(bytes);
    ASSERT_FALSE(decoded.Ok());
    EXPECT_EQ(decoded.error->code, DecodeErrorCode::InvalidMemberCount);
}

// Eight members are all but BannerOpened. The sample has it set to true, so the false read back is
// the default, while the comparison below shows that the other members were kept.
TEST(FortuneRecordsTest, AStateOfEightMembersReadsTheBannerAsNotShownAndNineIsTheLimit) {
    FortuneStateSaveData state = SampleFortuneState();
    const auto older = Decode<FortuneStateSaveData>(testing::EncodePlainPrefix(state, 8));
    ASSERT_TRUE(older.Ok());
    EXPECT_FALSE(older.record->BannerOpened);
    state.BannerOpened = false;
    EXPECT_EQ(older.record, state) << "every other member as written";

    ExpectOneMemberTooMany(SampleFortuneState());
    ExpectOneMemberTooMany(SampleFortuneSave());
}

// The repository works on the global DataManager::PlayerData, so each test starts with a new one
// and removes it afterwards.
class FortuneRepositoryTest : public ::testing::Test {
protected:
    FortuneRepositoryTest() { DataManager::PlayerData.emplace(); }
    ~FortuneRepositoryTest() override { DataManager::PlayerData.reset(); }
};

TEST_F(FortuneRepositoryTest, AMissingRecordIsCreatedFreshAndAnOlderOneRepaired) {
    DataManager::PlayerData->FortuneData.reset();
    const FortuneRepository repository;
    FortuneSaveData* fresh = repository.GetSaveData();
    ASSERT_NE(fresh, nullptr);
    // The repository returns a pointer into the player data and not a copy, so changes made
    // through it are changes to the save.
    EXPECT_EQ(fresh, &*DataManager::PlayerData->FortuneData) << "stored in the save";
    EXPECT_FALSE(fresh->HasInitialized);
    EXPECT_EQ(*fresh, FortuneSaveData{});

    // An older save of five members leaves both collections absent.
    const auto older = Decode<FortuneSaveData>(testing::EncodePlainPrefix(SampleFortuneSave(), 5));
    ASSERT_TRUE(older.Ok());
    EXPECT_FALSE(older.record->StateByType.has_value());
    DataManager::PlayerData->FortuneData = older.record;
    FortuneSaveData* repaired = repository.GetSaveData();
    EXPECT_EQ(repaired->CurrentSequence, 2);
    // The repair turns absent collections into empty ones and keeps what the older save did hold,
    // such as sequence 2.
    EXPECT_TRUE(repaired->StateByType && repaired->StateByType->Empty());
    EXPECT_EQ(repaired->PendingQuestRewards, std::vector<Nested<FortunePendingRewardSaveData>>{});

    // With no player data there is nowhere to create a record, so both calls return null.
    DataManager::PlayerData.reset();
    EXPECT_EQ(repository.GetSaveData(), nullptr);
    EXPECT_EQ(repository.GetOrCreateState(FortuneType::Equipment), nullptr);
}

// The first request for a type adds its state to the map and later ones return the same object, so
// PityCount 7 set through one pointer is seen through the next. None adds no entry.
TEST_F(FortuneRepositoryTest, StatesAreMadeOncePerTypeAndRepairedButNeverForNone) {
    const FortuneRepository repository;
    EXPECT_EQ(repository.GetOrCreateState(FortuneType::None), nullptr);
    EXPECT_TRUE(repository.GetSaveData()->StateByType->Empty()) << "None creates nothing";

    FortuneStateSaveData* equipment = repository.GetOrCreateState(FortuneType::Equipment);
    ASSERT_NE(equipment, nullptr);
    equipment->PityCount = 7;
    EXPECT_EQ(repository.GetOrCreateState(FortuneType::Equipment), equipment);
    EXPECT_EQ(repository.GetOrCreateState(FortuneType::Equipment)->PityCount, 7);
    EXPECT_EQ(repository.GetSaveData()->StateByType->Size(), 1u);

    // A state read from an older save, with its collections absent, and an absent entry.
    auto older = Decode<FortuneStateSaveData>(testing::EncodePlainPrefix(SampleFortuneState(), 2));
    ASSERT_TRUE(older.Ok());
    // Keys 1 and 2 are the entries looked up below as Equipment and Pet. Setting key 1 replaces
    // the state with PityCount 7, so 40 is expected from here on.
    repository.GetSaveData()->StateByType->Set(1, older.record);
    repository.GetSaveData()->StateByType->Set(2, std::nullopt);
    FortuneStateSaveData* repaired = repository.GetOrCreateState(FortuneType::Equipment);
    EXPECT_EQ(repaired->PityCount, 40);
    EXPECT_EQ(repaired->ClaimedMilestoneIds, std::vector<Text>{});
    EXPECT_TRUE(repaired->ExchangePurchaseCountByOfferId && repaired->IapPurchaseCountByCategory &&
                repaired->QuestProgressById && repaired->ClaimedQuestIds);
    EXPECT_EQ(repaired->DailyShop, FortuneDailyShopSaveData{});
    // An absent entry is replaced by a default state under its existing key, so the map still
    // holds two entries.
    EXPECT_EQ(*repository.GetOrCreateState(FortuneType::Pet), FortuneStateSaveData{});
    EXPECT_EQ(repository.GetSaveData()->StateByType->Size(), 2u);
}

}  // namespace
}  // namespace game
