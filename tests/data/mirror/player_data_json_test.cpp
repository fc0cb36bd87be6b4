/*
 * Checks the JSON form of the player record: property names and order, round trips, and the
 * handling of null, missing, malformed and wrongly typed values. Populate walks a record through
 * its Describe function and fills the members with numbered values, descending into nested
 * records, lists and dictionaries. The tests write such records to text and either read them back
 * for comparison or inspect the parsed JSON. Others feed in handwritten JSON to pin down what is
 * accepted and what is refused.
 */
#include "data/json/player_data_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "data/json/record_json.h"

namespace game {
namespace {

// Gives every member of a record, and of every record nested in it, a value unlike its default: texts,
// lists, dictionaries and nested records are present and non-empty.
class Populate {
public:
    // Describe calls this for a record's members. The name is ignored, as only the type decides
    // the value.
    template <class T>
    void Member(const char*, T& value) {
        Fill(value);
    }
    // There is no value to fill here, and the counter does not move.
    void Gap() {}

    // Picks the value by type. The order of the branches matters: bool and the floating-point
    // types are arithmetic too, so they must be caught before the general arithmetic branch.
    template <class T>
    void Fill(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = true;
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Next());
        } else if constexpr (std::is_floating_point_v<T>) {
            // The half shows up if a fraction is lost on the way, and small values such as 7.5 are
            // exact in binary, so the round trip can be compared with ==.
            value = static_cast<T>(Next()) + 0.5f;
        } else if constexpr (std::is_arithmetic_v<T>) {
            value = static_cast<T>(Next());
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = Numbered("k");
        } else {
            FillOptional(value);
        }
    }

private:
    // Counts up before returning, so the first value is 1 and 0 is never handed out. Numbers do
    // not repeat, so two numeric members swapped by mistake would not compare equal.
    int Next() { return ++counter_; }

    // The prefix and the next number. Appended in steps: GCC 12 misreads "k" + std::to_string(...) at -O3 as
    // an overflow (-Warray-bounds, -Wstringop-overflow).
    std::string Numbered(const char* prefix) {
        std::string numbered = prefix;
        numbered += std::to_string(Next());
        return numbered;
    }

    // Optional texts get the prefix "t" and plain strings "k", each with its own number, for
    // example "t1" and then "k2".
    void FillOptional(Text& text) { text = Numbered("t"); }

    template <class E>
    void FillOptional(std::optional<std::vector<E>>& list) {
        // Creates two default elements and then fills them in place, so the order of a list is
        // tested as well as its presence.
        list.emplace(2);
        for (E& element : *list) Fill(element);
    }

    template <class K, class V>
    void FillOptional(std::optional<OrderedMap<K, V>>& map) {
        map.emplace();
        for (int i = 0; i < 2; ++i) {
            K key{};
            // The key is filled before it is inserted. A numeric or text key draws a fresh number,
            // so the second entry does not overwrite the first.
            Fill(key);
            Fill(map->Set(key, V{}));
        }
    }

    // The Record constraint keeps this overload away from optional lists and dictionaries. The
    // record is created first, then Describe leads back into Member for its members, which is how
    // the filling recurses.
    template <Record R>
    void FillOptional(std::optional<R>& record) {
        record.emplace();
        R::Describe(*this, *record);
    }

    int counter_ = 0;
};

PlayerData FullyPopulated() {
    // Wrapped in an optional so that the outermost record goes through the same overload as the
    // nested ones.
    std::optional<PlayerData> record;
    Populate populate;
    populate.Fill(record);
    return *record;
}

// The property names the game server keeps a record under, in member order.
const std::vector<std::string> kPlayerDataPropertyNames = {
    "DeviceId",
    "CreateTimeString",
    "NickName",
    "LevelDisplay",
    "LevelProgress",
    "IsNative",
    "RemoveImperativeAds",
    "RateUsValue",
    "DayPlayCount",
    "LastLoginTimeString",
    "IsLoseFirst",
    "ClaimWinFree",
    "TimePlayInGame",
    "LastGetFreeGoldTimeString",
    "CurrentHeart",
    "MaxHeart",
    "InfiniteHeartTimeString",
    "TransactionDataList",
    "TutorialDataList",
    "AvatarId",
    "AvatarOwnedList",
    "NewAvatarOwnedList",
    "FrameId",
    "FrameOwnedList",
    "NewFrameOwnedList",
    "PackAppearanceData",
    "DailyGiftData",
    "BoosterData",
    "LastWeekBoughtWeekendSale",
    "SubscriptionDataList",
    "googleId",
    "gameCenterId",
    "googleLinkedAt",
    "gameCenterLinkedAt",
    "googleUnlinkedAt",
    "gameCenterUnlinkedAt",
    "PlayerStats",
    "PlayerUpgradeStats",
    "GameResources",
    "MainMenuUpgradeData",
    "SelectedHeroId",
    "EnergyClaimedWinCount",
    "EnergyRewardedAdDateString",
    "EnergyRewardedAdCount",
    "SelectedEnergyMultiplierTier",
    "LastEnergyConsumeTimeString",
    "GemFreeClaimDateString",
    "GemRewardedAdDateString",
    "GemRewardedAdCount",
    "HeroMasteryDataList",
    "CompletedRunCount",
    "LastEndGameInterstitialRun",
    "HasShownFirstEndGameInterstitial",
    "LastRemoveAdsPopupDateString",
    "EnemyKillHighScore",
    "LegacyUnlockedProgressionMilestoneIds",
    "UnlockedProgressionLayers",
    "HasInitializedHeartFromProgression",
    "UnlockedProgressionMilestoneIds",
    "EnergyRewardedAdCooldownStartTimeString",
    "GemRewardedAdCooldownStartTimeString",
    "EndGameRewardedAdDateUtcString",
    "EndGameRewardedAdCount",
    "StageAttempt",
    "StagePurchaseStageOffer",
    "HasShownStarterPackOffer",
    "CardPassEndTimes",
    "CardPassLastClaimDays",
    "EquipmentOwnedList",
    "EquippedEquipmentSlotList",
    "NextEquipmentOwnerId",
    "ChestAdQuotaList",
    "ChallengeProgressList",
    "PiggyBankEnergyCurrentPoint",
    "PiggyBankEnergyCurrentTierId",
    "PiggyBankEnergyHasShownUnlockPopup",
    "StageAttemptStageNumber",
    "ChallengeStagePlayCounts",
    "EquipmentOpenCount",
    "EquipmentMergeCount",
    "SilverChestOpenCount",
    "GoldChestOpenCount",
    "CurrentGrowthFundStage",
    "GrowthFundClaimedFreeIds",
    "GrowthFundClaimedPurchaseIds",
    "CampaignWaveProgressStage",
    "CampaignWaveProgressCount",
    "GrowthFundShownStage",
    "PetData",
    "DeluxeStarterPackClaimedDays",
    "DeluxeStarterPackLastClaimDay",
    "DeluxeStarterPackShownAfterGame",
    "DeluxeStarterPackPurchaseDay",
    "DeluxeStarterPackClaimedMask",
    "UpdatedAt",
    "LuckySpinData",
    "TrackedSegmentId",
    "FirstAppVersion",
    "TrackedAppVersion",
    "FortuneData",
    "CarnivalData",
    "X2SpeedEndTimeSeconds",
    "X2SpeedStarterGranted",
    "X2SpeedFrozenSinceSeconds",
    "X2SpeedFundSource",
    "X2SpeedStarterPending",
};

TEST(PlayerDataJsonTest, PropertyNamesAreTheServersInMemberOrder) {
    // ordered_json keeps properties in the order they were written. The plain json type sorts them
    // by name, which would hide a wrong order.
    const nlohmann::ordered_json written = nlohmann::ordered_json::parse(PlayerDataToJson(FullyPopulated()));
    std::vector<std::string> emitted;
    for (auto it = written.begin(); it != written.end(); ++it) emitted.push_back(it.key());
    EXPECT_EQ(emitted, kPlayerDataPropertyNames);
}

TEST(PlayerDataJsonTest, AccountLinksReadFromTheServersNames) {
    // The adjacent literals join into one JSON object. The time values do not fit in 32 bits and
    // differ in their last digit, so both a narrowed and a swapped member would be noticed.
    const PlayerData read =
        PlayerDataFromJson(R"({"googleId":"g-7","gameCenterId":"c-8","googleLinkedAt":1714000000001,)"
                           R"("gameCenterLinkedAt":1714000000002,"googleUnlinkedAt":1714000000003,)"
                           R"("gameCenterUnlinkedAt":1714000000004})");
    EXPECT_EQ(read.GoogleId, "g-7");
    EXPECT_EQ(read.GameCenterId, "c-8");
    EXPECT_EQ(read.GoogleLinkedAtUnixMs, 1714000000001);
    EXPECT_EQ(read.GameCenterLinkedAtUnixMs, 1714000000002);
    EXPECT_EQ(read.GoogleUnlinkedAtUnixMs, 1714000000003);
    EXPECT_EQ(read.GameCenterUnlinkedAtUnixMs, 1714000000004);
    EXPECT_EQ(PlayerDataFromJson(PlayerDataToJson(read)), read);
}

TEST(PlayerDataJsonTest, TextsThatAreNotUtf8AreWrittenWithReplacementCharacters) {
    PlayerData record;
    // 0xFF is never valid in UTF-8, and C3 opens a two-byte character that the end of the text
    // cuts off. The "c" stands in a separate literal because it would otherwise extend the \xFF
    // escape.
    record.NickName = std::string("ab\xFF") + "c\xC3";
    std::string json;
    // By default nlohmann's dump throws on invalid UTF-8, so a plain dump of the raw text would
    // fail here.
    ASSERT_NO_THROW(json = PlayerDataToJson(record));
    EXPECT_EQ(PlayerDataFromJson(json).NickName, "ab\uFFFDc\uFFFD");
}

TEST(PlayerDataJsonTest, NonFiniteNumbersTravelAsTheFallbackAndNullReadsAsTheDefault) {
    // JSON has no notation for these three values, so the writer has to put something else in
    // their place.
    const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float value : values) {
        SCOPED_TRACE(value);
        PlayerData record;
        record.TimePlayInGame = value;
        record.PlayerStats->RatePunch = value;
        const std::string json = PlayerDataToJson(record);
        const PlayerData read = PlayerDataFromJson(json);
        // Expects a literal zero, while the null case below compares against a newly made record:
        // a replaced number and a null follow separate rules.
        EXPECT_EQ(read.TimePlayInGame, 0.0f);
        EXPECT_EQ(read.PlayerStats->RatePunch, 0.0f);
    }
    const PlayerData fromNull =
        PlayerDataFromJson(R"({"TimePlayInGame":null,"PlayerStats":{"RatePunch":null}})");
    EXPECT_EQ(fromNull.TimePlayInGame, PlayerData().TimePlayInGame);
    EXPECT_EQ(fromNull.PlayerStats->RatePunch, PlayerStats().RatePunch);
}

TEST(PlayerDataJsonTest, EveryMemberOfEveryNestedRecordRoundTrips) {
    const PlayerData record = FullyPopulated();
    const std::string json = PlayerDataToJson(record);
    EXPECT_EQ(PlayerDataFromJson(json), record);
    // The guest fetch reads through nlohmann's own object type.
    EXPECT_EQ(nlohmann::json::parse(json).get<PlayerData>().NickName, record.NickName);

    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
    EXPECT_EQ(parsed.begin().key(), "DeviceId");
    EXPECT_EQ(parsed["NickName"], *record.NickName);
    EXPECT_EQ(parsed["PetData"]["LegacyMigrated"], true);
    // The dictionary is written as a JSON object, not as a list of pairs.
    EXPECT_TRUE(parsed["CardPassEndTimes"].is_object());
}

TEST(PlayerDataJsonTest, AbsentValuesAreNullAndMissingMembersKeepNewRecordValues) {
    PlayerData record;
    record.NickName.reset();
    record.TransactionDataList.reset();
    record.PetData.reset();
    const nlohmann::json written = nlohmann::json::parse(PlayerDataToJson(record));
    EXPECT_TRUE(written["NickName"].is_null());
    EXPECT_TRUE(written["TransactionDataList"].is_null());
    EXPECT_TRUE(written["PetData"].is_null());
    // The plain json type has sorted the properties by name, so this also shows that reading does
    // not depend on member order. Absent values must come back absent, not as a new record's
    // defaults.
    EXPECT_EQ(PlayerDataFromJson(written.dump()), record);

    // Shows three rules at once: the unknown property is ignored, the missing TransactionDataList
    // keeps the list a new record starts with, and the explicit null makes PetData absent.
    const PlayerData sparse = PlayerDataFromJson(R"({"NickName":"n","Unknown":5,"PetData":null})");
    EXPECT_EQ(sparse.NickName, "n");
    EXPECT_EQ(sparse.LevelDisplay, 1);
    EXPECT_TRUE(sparse.TransactionDataList.has_value());
    EXPECT_FALSE(sparse.PetData.has_value());
}

TEST(PlayerDataJsonTest, TextsOfAnotherShapeAreRefused) {
    // Nothing is converted to make a value fit: digits in quotes are no number, 1.5 is not cut to
    // 1, and 1 is no bool. 3000000000 is refused because it is above 2147483647, the largest
    // 32-bit signed integer.
    const char* const texts[] = {
        "{not json",
        "[]",
        R"({"LevelDisplay":"3"})",
        R"({"LevelDisplay":3000000000})",
        R"({"LevelDisplay":1.5})",
        R"({"IsNative":1})",
        R"({"NickName":7})",
        R"({"AvatarOwnedList":{}})",
        R"({"CardPassEndTimes":{"x":1}})",
        R"({"PlayerStats":[1]})",
        R"({"UpdatedAt":-1,"NextEquipmentOwnerId":"1"})",
    };
    // Syntax errors must surface as RecordJsonError too, so a caller has one type to catch for all
    // of these texts.
    for (const char* text : texts) EXPECT_THROW(PlayerDataFromJson(text), RecordJsonError) << text;
}

TEST(PlayerDataJsonTest, NullReadsAsTheMembersDefaultAndErrorsNameTheMembersPath) {
    // For members that cannot be absent, null means the default, also inside a nested record.
    // Optional members such as PetData become absent instead.
    const PlayerData fromNull = PlayerDataFromJson(
        R"({"LevelDisplay":null,"IsNative":null,"PlayerStats":{"MaxEnemiesHitLeft":null}})");
    EXPECT_EQ(fromNull.LevelDisplay, PlayerData().LevelDisplay);
    EXPECT_EQ(fromNull.IsNative, PlayerData().IsNative);
    EXPECT_EQ(fromNull.PlayerStats, PlayerData().PlayerStats);
    try {
        PlayerDataFromJson(R"({"PlayerStats":{"RatePunch":"fast"}})");
        // Reached only if nothing was thrown; without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "a text was read as a number";
    } catch (const RecordJsonError& error) {
        // The path joins the outer and inner member names with a dot, so the message shows where
        // in the record the bad value sits.
        EXPECT_STREQ(error.what(), "PlayerStats.RatePunch: expected a number");
    }
}

}  // namespace
}  // namespace game
