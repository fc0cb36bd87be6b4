/*
 * Pins the byte form of the lucky-spin records and the repository behaviour built on them. The
 * golden helper encodes a record, compares it with stated bytes, then decodes those bytes and
 * compares the record. The two sample builders feed the golden bytes, the older-save test and the
 * member-count test, so a changed sample value changes expected bytes too. Tests that use
 * LuckySpinRepository share the static DataManager::PlayerData: they fill it first and reset it at
 * the end so nothing leaks into another test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/data_manager.h"
#include "data/records/hex.h"
#include "data/records/lucky_spin_records.h"
#include "data/records/member_bytes.h"
#include "data/records/record_codec.h"
#include "events/lucky_spin/service/lucky_spin_repository.h"

namespace game {
namespace {

using testing::FromHex;
using testing::ToHex;

// Mixes an empty text, absent collections and a list holding one absent entry, because each has
// its own encoding. The absent entry gives a count of 1 followed by a single FF, while an absent
// list is FF FF FF FF.
LuckySpinSessionSaveData SampleLuckySession() {
    LuckySpinSessionSaveData session;
    session.SessionId = "s";
    session.WheelId = "";
    session.TotalSuccessfulSpins = 3;
    session.ClaimedMilestoneIds = std::nullopt;
    session.QuestProgressList = std::vector<Nested<LuckySpinQuestProgressSaveData>>{std::nullopt};
    OrderedMap<int32_t, int32_t> purchases;
    purchases.Set(1401, 2);
    session.IapPurchaseCountByCategory = purchases;
    session.ExchangePurchaseCountByOfferId = std::nullopt;
    session.QuestsInitialized = true;
    return session;
}

LuckySpinSaveData SampleLuckySave() {
    LuckySpinSaveData save;
    save.HasInitialized = true;
    save.TokenAmount = 20;
    save.CurrentRotationIndex = 1;
    save.CurrentSessionSequence = 2;
    save.CurrentSessionId = "2:w2:5";
    save.SessionStartTimestamp = 5;
    save.SessionEndTimestamp = 6;
    save.LastSettledSessionId = "";
    // The id is stored twice, as the dictionary key and inside the record, so the golden bytes
    // hold "w2" in both places.
    OrderedMap<std::string, Nested<LuckySpinWheelPitySaveData>> pities;
    pities.Set("w2", LuckySpinWheelPitySaveData{"w2", 1});
    save.WheelPityDataById = pities;
    save.CurrentSessionData = SampleLuckySession();
    save.DailyShopData = std::nullopt;
    save.PendingSessionRewards =
        std::vector<Nested<LuckySpinPendingRewardData>>{LuckySpinPendingRewardData{8, 0, 50, true}};
    save.EquipmentTokenAmount = 7;
    save.PetTokenAmount = 9;
    save.AppliedSessionScheduleVersion = 1;
    save.DailyQuestData = std::nullopt;
    return save;
}

template <typename R>
void ExpectLuckyGolden(const char* name, const R& record, const std::string& hex) {
    // Passing the literal through FromHex and ToHex evens out its spacing, and a mismatch prints
    // as hex text.
    EXPECT_EQ(ToHex(Encode(record)), ToHex(FromHex(hex))) << name;
    const auto decoded = Decode<R>(FromHex(hex));
    // This ends only the helper, so the calling test goes on to its next record.
    ASSERT_TRUE(decoded.Ok()) << name;
    EXPECT_EQ(decoded.record, record) << name;
}

TEST(LuckySpinRecordsTest, TheSevenRecordsWriteTheirGoldenBytes) {
    // The text starts with FD FF FF FF, which is -3, the complement of its 2 UTF-8 bytes; the 2
    // after it counts characters. An absent text is -1 alone and an empty one is 0 alone, which
    // the next two cases tell apart.
    ExpectLuckyGolden("pity", LuckySpinWheelPitySaveData{"w1", 6},
                      "02 FD FF FF FF 02 00 00 00 77 31 06 00 00 00");
    ExpectLuckyGolden("pity, null id", LuckySpinWheelPitySaveData{std::nullopt, 0},
                      "02 FF FF FF FF 00 00 00 00");
    ExpectLuckyGolden("pity, empty id", LuckySpinWheelPitySaveData{"", 0}, "02 00 00 00 00 00 00 00 00");
    ExpectLuckyGolden("quest progress", LuckySpinQuestProgressSaveData{"q", 4, true},
                      "03 FE FF FF FF 01 00 00 00 71 04 00 00 00 01");
    ExpectLuckyGolden("pending", LuckySpinPendingRewardData{8, 0, 50, true},
                      "04 08 00 00 00 00 00 00 00 32 00 00 00 01");
    ExpectLuckyGolden(
        "daily shop", LuckySpinDailyShopSaveData{"20270105", 1, 1799136000, 2, 0, 3},
        "06 F7 FF FF FF 08 00 00 00 32 30 32 37 30 31 30 35 01 00 00 00 00 A3 3C 6B 00 00 00 00 "
        "02 00 00 00 00 00 00 00 00 00 00 00 03 00 00 00");
    ExpectLuckyGolden("daily quests",
                      LuckySpinDailyQuestSaveData{"d", std::vector<Text>{"q"},
                                                  std::vector<Nested<LuckySpinQuestProgressSaveData>>{}},
                      "03 FE FF FF FF 01 00 00 00 64 01 00 00 00 FE FF FF FF 01 00 00 00 71 00 00 00 00");
    // Shared with the save below, since a nested record is written as its complete encoding,
    // member count included.
    const std::string session =
        "0A FE FF FF FF 01 00 00 00 73 00 00 00 00 03 00 00 00 FF FF FF FF 01 00 00 00 FF FF FF FF FF 01 00 "
        "00 "
        "00 79 05 00 00 02 00 00 00 FF FF FF FF 00 00 00 00 01";
    ExpectLuckyGolden("session", SampleLuckySession(), session);
    ExpectLuckyGolden(
        "save", SampleLuckySave(),
        "10 01 14 00 00 00 01 00 00 00 02 00 00 00 00 00 00 00 F9 FF FF FF 06 00 00 00 32 3A 77 32 "
        "3A 35 05 00 00 00 00 00 00 00 06 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 FD FF FF FF "
        "02 00 00 00 77 32 02 FD FF FF FF 02 00 00 00 77 32 01 00 00 00 " +
            session +
            " FF 01 00 00 00 04 08 00 00 00 00 00 00 00 32 00 00 00 01 07 00 00 00 09 00 00 00 01 "
            "00 00 00 FF");
}

TEST(LuckySpinRecordsTest, TheUtf16StringFormReadsToo) {
    // A positive count means UTF-16 units of two bytes each: 02 00 00 00 is followed by 77 00 31
    // 00, which is "w1". Encode writes the UTF-8 form, so this form is checked by reading alone.
    const auto decoded =
        Decode<LuckySpinWheelPitySaveData>(FromHex("02 02 00 00 00 77 00 31 00 06 00 00 00"));
    ASSERT_TRUE(decoded.Ok());
    EXPECT_EQ(decoded.record, (LuckySpinWheelPitySaveData{"w1", 6}));
}

TEST(LuckySpinRecordsTest, AnOlderSaveReadsWithDefaultsAndIsRepairedOnFirstAccess) {
    const LuckySpinSaveData full = SampleLuckySave();
    // Twelve members end with PendingSessionRewards, so the last four of the sixteen are missing
    // and must take zero or absent.
    const auto older = Decode<LuckySpinSaveData>(testing::EncodePlainPrefix(full, 12));
    ASSERT_TRUE(older.Ok());
    EXPECT_EQ(older.record->EquipmentTokenAmount, 0);
    EXPECT_EQ(older.record->AppliedSessionScheduleVersion, 0);
    EXPECT_FALSE(older.record->DailyQuestData.has_value());
    EXPECT_EQ(older.record->PendingSessionRewards, full.PendingSessionRewards);

    DataManager::PlayerData.emplace();
    DataManager::PlayerData->LuckySpinData = older.record;
    // Decoding leaves absent members absent; it is this access that fills in the daily quests, the
    // daily shop and the session's milestone list.
    const LuckySpinSaveData* repaired = LuckySpinRepository().GetSaveData();
    ASSERT_NE(repaired, nullptr);
    ASSERT_TRUE(repaired->DailyQuestData);
    EXPECT_EQ(repaired->DailyQuestData->ActiveQuestIds, std::vector<Text>{});
    EXPECT_EQ(repaired->CurrentSessionData->ClaimedMilestoneIds, std::vector<Text>{});
    EXPECT_EQ(repaired->DailyShopData, LuckySpinDailyShopSaveData{});

    // A session removed after the first repair is made again on the next access, with empty rather
    // than absent ids.
    DataManager::PlayerData->LuckySpinData->CurrentSessionData = std::nullopt;
    const LuckySpinSaveData* fresh = LuckySpinRepository().GetSaveData();
    EXPECT_EQ(fresh->CurrentSessionData->SessionId, "");
    EXPECT_EQ(fresh->CurrentSessionData->WheelId, "");
    DataManager::PlayerData.reset();
}

TEST(LuckySpinRecordsTest, ARecordOfSeventeenMembersFails) {
    std::vector<uint8_t> bytes = Encode(SampleLuckySave());
    // Raises the stated count from 16 to 17, and the byte added next gives that member data, so
    // the failure comes from the count and not from bytes running out.
    bytes[0] = 17;
    bytes.push_back(1);
    const auto decoded = Decode<LuckySpinSaveData>(bytes);
    ASSERT_FALSE(decoded.Ok());
    EXPECT_EQ(decoded.error->code, DecodeErrorCode::InvalidMemberCount);
}

TEST(LuckySpinRecordsTest, PityEntriesAreMadeOnceAndNeverForAnEmptyId) {
    DataManager::PlayerData.emplace();
    const LuckySpinRepository repository;
    // An empty id gives null and must also leave the dictionary empty, which the next line checks.
    EXPECT_EQ(repository.GetOrCreatePity(""), nullptr);
    EXPECT_TRUE(repository.GetSaveData()->WheelPityDataById->Empty());
    LuckySpinWheelPitySaveData* first = repository.GetOrCreatePity("w1");
    first->ConsecutiveMissCount = 4;
    // The same pointer must come back, so a miss count written through the first result is not
    // lost to a second entry.
    EXPECT_EQ(repository.GetOrCreatePity("w1"), first);
    EXPECT_EQ(repository.GetOrCreatePity("w1")->ConsecutiveMissCount, 4);
    DataManager::PlayerData.reset();
    // The repository made before the reset sees that the player is gone, so it looks the data up
    // on each call.
    EXPECT_EQ(repository.GetOrCreatePity("w1"), nullptr) << "no save";
}

TEST(LuckySpinRecordsTest, APendingRewardKeepsNoRarity) {
    const RewardItem epic{RewardType::Equipment, 1003, 2, RarityType::Epic};
    const LuckySpinPendingRewardData pending = LuckySpinPendingRewardData::FromRewardItem(epic);
    // Type, id 1003 and amount 2 survive the round trip, but Epic comes back as Common because the
    // pending form has no place for rarity.
    EXPECT_FALSE(pending.RequiresGrant);
    EXPECT_EQ(pending.ToRewardItem(), (RewardItem{RewardType::Equipment, 1003, 2, RarityType::Common}));
}

}  // namespace
}  // namespace game
