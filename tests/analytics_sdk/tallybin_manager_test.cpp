/*
 * Checks what an analytics manager sends for each tracking call and which common properties it
 * attaches, using an offline SDK in place of a network. A record sink copies each event the
 * manager emits, and the SDK's own queue is counted separately to show that the event got there
 * too. Start() must come before tracking, since an uninitialized manager sends nothing. Player
 * prefs and the tracker's runtime state live outside the fixture, so both are reset around each
 * test; several tests restart one manager with CleanUp() and Start() to see what it reads at
 * startup.
 */
#include "analytics_sdk/tallybin_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analytics_sdk/tallybin_offline_sdk.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

// One letter per property kind as the manager hands it over: i 32-bit, l 64-bit, d double, t text,
// n absent (a "g" field left unset).
std::string KindsOf(const PropertyMap& properties) {
    // The variant is tested for its exact type, so a 32-bit value that became 64-bit shows up as l
    // instead of i. A type not covered here gives a question mark, which matches no expected text.
    std::string kinds;
    for (const auto& [key, value] : properties) {
        const PropertyValue::Storage& held = value.Get();
        if (std::holds_alternative<int32_t>(held))
            kinds += 'i';
        else if (std::holds_alternative<int64_t>(held))
            kinds += 'l';
        else if (std::holds_alternative<double>(held))
            kinds += 'd';
        else if (std::holds_alternative<std::string>(held))
            kinds += 't';
        else if (std::holds_alternative<std::nullptr_t>(held))
            kinds += 'n';
        else
            kinds += '?';
    }
    return kinds;
}

std::string KeysOf(const PropertyMap& properties) {
    std::string keys;
    // Joins the keys in the map's own iteration order, so a reordered field fails the comparison
    // just as a missing one does.
    for (const auto& [key, value] : properties) keys += (keys.empty() ? "" : " ") + key;
    return keys;
}

class TallybinManagerTest : public ::testing::Test {
protected:
    TallybinManagerTest() {
        engine::PlayerPrefs::DeleteAll();
        manager_ = engine::GameObject::Create("TallybinManager")->AddComponent<TallybinManager>();
        // Names and properties are appended together, so names_[i] and sent_[i] describe the same
        // event. The name arrives as a view and is copied into a string to outlive the call.
        manager_->SetRecordSink([this](std::string_view name, const PropertyMap& properties) {
            names_.emplace_back(name);
            sent_.push_back(properties);
        });
    }
    ~TallybinManagerTest() override {
        // The runtime state is static and would otherwise carry this test's SDK into the next one.
        TallybinTracker::InstallRuntimeState(nullptr);
        engine::PlayerPrefs::DeleteAll();
    }

    // Initialization needs several frames, so the host is stepped before the check. The assertion
    // returns only from this helper; a test goes on even if the manager did not start.
    void Start() {
        testing::StartOfflineTallybin(*manager_);
        host_.Step(testing::kTallybinStartFrames);
        ASSERT_TRUE(manager_->IsInitialized());
    }
    static AnalyticsValue Common(std::string_view key) {
        const AnalyticsValue* value = testing::TallybinCommonProperty(key);
        // A missing property becomes a marker text, which lets tests compare absence with
        // EXPECT_EQ and tell it apart from a property that is present but empty.
        return value ? *value : AnalyticsValue(std::string("<unset>"));
    }

    engine::TestHost host_;
    TallybinManager* manager_ = nullptr;
    std::vector<std::string> names_;
    std::vector<PropertyMap> sent_;
};

// Table test with one row per operation: the call, the expected keys in order, and one kind letter
// per key. The two texts must stay in step, so for ad_offer_shown the keys "ad_format placement"
// go with "tt". Inserting a field means changing both at the same position.
TEST_F(TallybinManagerTest, EveryTrackingOperationSendsItsEventWithItsPropertiesInFieldOrder) {
    Start();
    struct OperationCase {
        const char* event;
        std::function<void(TallybinManager&)> track;
        const char* keys;
        const char* kinds;
    };
    // Shared field groups that several operations embed. The lambdas capture them by reference, so
    // they have to be declared before the case list and live as long as it does.
    const LevelPlayFields play{3, 1, "home", "normal", 2, 1};
    const LevelOutcomeFields outcome{10, 20, 30, 40, 5, 4, "a,b"};
    const FeatureShowInfo feature{"spin", "liveops", "daily", 100, 200, "menu"};
    const IngameEventStartInfo ingame{"carnival", "weekly", 100, 200, "menu", 2};
    const LoadingStartInfo loading{"remote", "bundle", "boot", "auto", 77, "high"};
    const std::string six =
        "feature_name feature_category feature_schedule_type feature_start_date "
        "feature_end_date placement";
    const std::string eventSix =
        "event_name_ingame event_schedule_type event_start_date event_end_date placement event_start_index";
    const std::string loadingSix = "data_source resource_type load_context trigger_source load_id priority";
    const std::string playAndOutcome =
        "level loop_by play_type mode play_index lose_index duration_total_start duration_total_end "
        "duration_remain duration_play items_total items_cleared action_seq";
    const std::vector<OperationCase> cases{
        {"level_start",
         [](auto& m) {
             // This event takes its own field list with mode last, whereas the shared play group
             // puts mode before play_index.
             m.TrackLevelStart({1, 0, "home", 1, 0, 5, "normal"});
         },
         "level loop_by play_type play_index lose_index duration_total_start mode", "iitiilt"},
        {"level_end",
         [&](auto& m) {
             m.TrackLevelEnd({play, outcome, "win", std::nullopt});
         },
         "", "iittiilllliittn"},
        {"level_exit",
         [&](auto& m) {
             m.TrackLevelExit({play, 1, outcome});
         },
         "",
         "iittiii"
         "lllliit"},
        {"level_reopen",
         [](auto& m) {
             m.TrackLevelReopen({1, 0, 1, 0, 5, "normal"});
         },
         "level loop_by play_index lose_index duration_total_start mode", "iiiilt"},
        {"resource_earn",
         [](auto& m) {
             // The whole-number literals 5 and 10 arrive as doubles. The unset placement_detail
             // keeps its key and is sent as absent, so the record does not get shorter. Here the
             // reason comes last, while resource_spend puts it before the placement.
             m.TrackResourceEarn({"currency", "Gem", 5, 10, "shop", std::nullopt, "reward"});
         },
         "resource_type resource_name resource_amount resource_balance placement placement_detail reason",
         "ttddtnt"},
        {"resource_spend",
         [](auto& m) {
             m.TrackResourceSpend({"currency", "Gem", 5, 10, "use", "shop", "x"});
         },
         "resource_type resource_name resource_amount resource_balance reason placement placement_detail",
         "ttddttt"},
        {"iap_show",
         [](auto& m) {
             m.TrackIapShow({"home_shop", "ingame", "user_initiated", nullptr});
         },
         "placement show_type trigger_type pack_name", "tttn"},
        {"iap_click",
         [](auto& m) {
             m.TrackIapClick({"shop", "ingame", "user_initiated", "gem.1"});
         },
         "placement show_type trigger_type pack_name", "tttt"},
        {"iap_purchase_success",
         [](auto& m) {
             // The currency is left unset, yet its kind is t and not n, because the manager fills
             // in a default.
             m.TrackIapPurchaseSuccess({"shop", "ingame", "user_initiated", "gem.1", 0.99, std::nullopt});
         },
         "placement show_type trigger_type pack_name price currency", "ttttdt"},
        {"iap_purchase_failed",
         [](auto& m) {
             m.TrackIapPurchaseFailed(
                 {"shop", "ingame", "user_initiated", "gem.1", 0.99, "EUR", "cancel", std::nullopt});
         },
         "placement show_type trigger_type pack_name price currency fail_reason error_code", "ttttdttn"},
        {"iap_close",
         [](auto& m) {
             // Here pack_name is given a 32-bit number and keeps that type; the iap_show and
             // iap_click rows cover it as absent and as text.
             m.TrackIapClose({"shop", "ingame", "user_initiated", int32_t{3}, 900});
         },
         "placement show_type trigger_type pack_name duration_iap", "tttil"},
        {"ad_request",
         [](auto& m) {
             // The flag is expected as a 32-bit integer, since the kind letters have none for
             // bool. The error code is text even when it looks like a number.
             m.TrackAdRequest({"rewarded", "max", "net", "unit", "revive", true, std::nullopt, "3", 40});
         },
         "ad_format ad_platform ad_network ad_unit_id placement is_load error_type error_code load_time",
         "tttttintl"},
        {"ad_impression",
         [](auto& m) {
             m.TrackAdImpression(
                 {"rewarded", "max", "net", "unit", "revive", 0.02, true, std::nullopt, std::nullopt});
         },
         "ad_format ad_platform ad_network ad_unit_id placement value is_show error_type error_code",
         "tttttdinn"},
        {"ad_offer_shown",
         [](auto& m) {
             m.TrackAdOfferShown({"rewarded", "revive"});
         },
         "ad_format placement", "tt"},
        {"ad_click",
         [](auto& m) {
             m.TrackAdClick({"rewarded", "max", "net", "unit", "revive"});
         },
         "ad_format ad_platform ad_network ad_unit_id placement", "ttttt"},
        {"ad_complete",
         [](auto& m) {
             m.TrackAdComplete({"rewarded", "max", "net", "unit", "watched", 30, "revive"});
         },
         "ad_format ad_platform ad_network ad_unit_id end_type duration_ad placement", "tttttlt"},
        {"noti_send",
         [](auto& m) {
             m.TrackNotiSend({"daily", "gift"});
         },
         "noti_cate noti_name", "tt"},
        {"noti_receive",
         [](auto& m) {
             m.TrackNotiReceive({"daily", "gift"});
         },
         "noti_cate noti_name", "tt"},
        {"noti_open",
         [](auto& m) {
             m.TrackNotiOpen({"daily", "gift"});
         },
         "noti_cate noti_name", "tt"},
        {"feature_first_show", [&](auto& m) { m.TrackFeatureFirstShow(feature); }, "", "tttllt"},
        {"feature_open",
         [&](auto& m) {
             m.TrackFeatureOpen({feature, "tap", 2});
         },
         "",
         "tttllt"
         "ti"},
        {"feature_close",
         [&](auto& m) {
             m.TrackFeatureClose({feature, 2, 60});
         },
         "",
         "tttllt"
         "il"},
        {"event_start", [&](auto& m) { m.TrackEventStart(ingame); }, "", "ttllti"},
        {"event_end",
         [&](auto& m) {
             m.TrackEventEnd({ingame, "timeout", "won", 7, 100});
         },
         "",
         "ttllti"
         "ttll"},
        {"tutorial_action",
         [](auto& m) {
             m.TrackTutorialAction({"click", "step_1", 1});
         },
         "action_cate action_name action_index", "tti"},
        {"button_click",
         [](auto& m) {
             m.TrackButtonClick({"start", "menu"});
         },
         "button_name screen_name", "tt"},
        {"screen_show",
         [](auto& m) {
             m.TrackScreenShow({"shop", "shop_button", "menu", 1200});
         },
         "screen_name button_name prev_screen_name duration_prev_screen", "tttl"},
        {"screen_exit",
         [](auto& m) {
             m.TrackScreenExit({"shop", 1200});
         },
         "prev_screen_name duration_prev_screen", "tl"},
        {"loading_start", [&](auto& m) { m.TrackLoadingStart(loading); }, "", "ttttlt"},
        {"loading_finish",
         [&](auto& m) {
             // The shared loading group gives ttttlt; after it come result t, load_time l, the
             // unset error_code n, response_bytes l and retry_count i.
             m.TrackLoadingFinish({loading, "ok", 300, std::nullopt, 4096, 1});
         },
         "",
         "ttttlt"
         "tlnli"},
    };
    // Guards against a dropped row; adding an operation means raising this number.
    ASSERT_EQ(cases.size(), 30u);
    // Expected keys for the events built from shared groups, whose rows leave their own keys text
    // empty. Such a row needs an entry here, since at() throws for an unknown event.
    const std::map<std::string, std::string> composedKeys{
        {"level_end", playAndOutcome + " result lose_by"},
        {"level_exit",
         "level loop_by play_type mode play_index lose_index exit_index duration_total_start "
         "duration_total_end duration_remain duration_play items_total items_cleared action_seq"},
        {"feature_first_show", six},
        {"feature_open", six + " open_type open_index"},
        {"feature_close", six + " open_index duration_feature"},
        {"event_start", eventSix},
        {"event_end", eventSix + " event_end_type event_result event_progression duration_event"},
        {"loading_start", loadingSix},
        {"loading_finish", loadingSix + " result load_time error_code response_bytes retry_count"},
    };
    for (const OperationCase& c : cases) {
        // Earlier records are dropped so that index 0 below belongs to this case.
        names_.clear();
        sent_.clear();
        // The SDK queue is not emptied between cases, so the check is on growth by one and not on
        // a fixed total.
        const size_t queuedBefore = testing::QueuedTallybinEventCount(c.event);
        c.track(*manager_);
        // Must be fatal: if nothing was sent, sent_[0] below would read past the end of an empty
        // vector.
        ASSERT_EQ(names_, std::vector<std::string>{c.event});
        const std::string keys = *c.keys ? std::string(c.keys) : composedKeys.at(c.event);
        EXPECT_EQ(KeysOf(sent_[0]), keys) << c.event;
        EXPECT_EQ(KindsOf(sent_[0]), c.kinds) << c.event;
        EXPECT_EQ(testing::QueuedTallybinEventCount(c.event), queuedBefore + 1)
            << c.event << " reached the SDK";
    }
}

TEST_F(TallybinManagerTest, CurrencyDefaultsToUsdAndAnImpressionWithoutFormatSendsItsAdType) {
    Start();
    manager_->TrackIapPurchaseSuccess({"shop", "ingame", "user_initiated", "gem.1", 0.99, std::nullopt});
    // Only the ad type and the revenue are set. The manager derives ad_format=rewarded from the
    // type, and the record still lists its remaining keys, with nothing after the equals sign
    // where there is no value.
    AdImpressionData impression;
    impression.AdsType = AdmobType::REWARDED;
    impression.Revenue = 0.25;
    manager_->OnAdImpression(impression);
    ASSERT_EQ(sent_.size(), 2u);
    EXPECT_EQ(
        testing::TallybinRecordText(names_[0], sent_[0]),
        "iap_purchase_success placement=shop show_type=ingame trigger_type=user_initiated pack_name=gem.1 "
        "price=0.99 currency=USD");
    EXPECT_EQ(
        testing::TallybinRecordText(names_[1], sent_[1]),
        "ad_impression ad_format=rewarded ad_platform=max ad_network= ad_unit_id= placement= value=0.25 "
        "is_show=1 error_type= error_code=");
}

TEST_F(TallybinManagerTest, WithoutConfigurationNothingReachesTheSdkButSetActiveDayStillStores) {
    // Installs the offline SDK but supplies no configuration, so Initialize() leaves the manager
    // uninitialized even after the usual number of frames. Tracking calls then stop before the
    // sink, while SetActiveDay() still writes its value to the player prefs.
    testing::InstallOfflineTallybin();
    manager_->Initialize();
    host_.Step(testing::kTallybinStartFrames);
    EXPECT_FALSE(manager_->IsInitialized());
    manager_->TrackLevelStart({});
    manager_->SetCurrentLevel(4);
    manager_->SetActiveDay(9);
    EXPECT_TRUE(names_.empty());
    EXPECT_FALSE(TallybinTracker::RuntimeState().IsInitialized());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TallybinManager::ActiveDayKey), 9);
}

TEST_F(TallybinManagerTest, TheDefaultsOfAFreshAndOfALoadedSave) {
    struct DefaultsCase {
        const char* label;
        std::optional<TallybinSaveFacts> save;
        int64_t level, coin, iapUser, iapCount, sample;
    };
    for (const DefaultsCase& c : {DefaultsCase{"fresh", std::nullopt, 1, 0, 0, 0, 0},
                                  DefaultsCase{"loaded", TallybinSaveFacts{7, 120, 3, 2}, 7, 120, 1, 3, 2}}) {
        // Returns the manager to a state from which Start() can initialize it again, so both cases
        // run on one instance.
        manager_->CleanUp();
        // The callback stays on the manager after this iteration, so it holds its own copy of the
        // save and no reference to the loop variable. Like the win streak below, it has to be in
        // place before Start().
        manager_->SaveFacts = [save = c.save] { return save; };
        engine::PlayerPrefs::SetInt(TallybinManager::WinStreakKey, 4);
        Start();
        EXPECT_EQ(Common("current_level"), AnalyticsValue(c.level)) << c.label;
        EXPECT_EQ(Common("balance_coin_n"), AnalyticsValue(c.coin)) << c.label;
        // Derived from the purchase count: 3 purchases in the loaded save give 1, and none in the
        // fresh one gives 0.
        EXPECT_EQ(Common("is_iap_user_n"), AnalyticsValue(c.iapUser)) << c.label;
        EXPECT_EQ(Common("iap_count_n"), AnalyticsValue(c.iapCount)) << c.label;
        EXPECT_EQ(Common("balance_sample_n"), AnalyticsValue(c.sample)) << c.label;
        // The stored streak of 4 is expected as a 64-bit value, because variants holding different
        // types never compare equal. The lose streak was never stored and falls back to 0.
        EXPECT_EQ(Common("win_streak_n"), AnalyticsValue(int64_t{4})) << c.label;
        EXPECT_EQ(Common("lose_streak_n"), AnalyticsValue(int64_t{0})) << c.label;
        EXPECT_EQ(Common("current_mode"), AnalyticsValue(AnalyticsList{std::string("normal")})) << c.label;
        EXPECT_EQ(Common("current_event"), AnalyticsValue(AnalyticsList{std::string("null")})) << c.label;
        // The exact text depends on the network state, so only its type is checked here.
        EXPECT_TRUE(std::holds_alternative<std::string>(Common("connection_type"))) << c.label;
        EXPECT_EQ(Common("user_id"), AnalyticsValue(std::string("<unset>"))) << "only after ad consent";
    }
}

TEST_F(TallybinManagerTest, TheConnectionTypeSaysHowTheDeviceReachesTheNetwork) {
    struct ConnectionCase {
        const char* network;
        const char* connectionType;
    };
    for (const ConnectionCase& c : {ConnectionCase{"offline", "offline"}, ConnectionCase{"online", "wifi"},
                                    ConnectionCase{"mobile", "mobile_data"}}) {
        // The network state is simulated through an environment variable, set before the restart
        // so that startup picks it up. The final 1 overwrites the value left by the previous case.
        setenv(engine::NetworkReachability::kEnvironmentVariable, c.network, 1);
        manager_->CleanUp();
        Start();
        EXPECT_EQ(Common("connection_type"), AnalyticsValue(std::string(c.connectionType))) << c.network;
    }
    // The variable belongs to the whole process and would affect later tests. The check in the
    // loop is non-fatal, so this line is reached even after a mismatch.
    unsetenv(engine::NetworkReachability::kEnvironmentVariable);
}

TEST_F(TallybinManagerTest, ActiveDaysCountDistinctLocalDates) {
    struct DayCase {
        std::chrono::sys_days date;
        int64_t expected;
    };
    using namespace std::chrono;
    // The count lives in the player prefs and survives CleanUp(). It rises whenever the date
    // differs from the last stored one: March 1 gives 1, the same day again stays at 1, March 2
    // gives 2, and going back to February 27 still gives 3.
    for (const DayCase& c : {DayCase{sys_days{2026y / 3 / 1}, 1}, DayCase{sys_days{2026y / 3 / 1}, 1},
                             DayCase{sys_days{2026y / 3 / 2}, 2}, DayCase{sys_days{2026y / 2 / 27}, 3}}) {
        // Ten in the morning UTC falls on the same calendar date in zones from ten hours behind to
        // just under fourteen ahead, so the machine's time zone rarely matters.
        host_.clock().Set(c.date + hours(10));
        manager_->CleanUp();
        Start();
        EXPECT_EQ(Common("active_day_n"), AnalyticsValue(c.expected));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(TallybinManager::ActiveDayKey), c.expected);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString(TallybinManager::LastActiveTimeKey), "2026-02-27");
}

TEST_F(TallybinManagerTest, AttributionSendsFourPropertiesOrFiveWithATrackerName) {
    Start();
    // The missing campaign is still sent, as an empty text, while the tracker name is left out
    // altogether until the second call supplies one.
    manager_->SetAttributionProperties("net", std::nullopt, "group", "creative", "");
    EXPECT_EQ(Common("ua_campaign"), AnalyticsValue(std::string()));
    EXPECT_EQ(Common("ua_tracker_name"), AnalyticsValue(std::string("<unset>")));
    manager_->SetAttributionProperties("net", "camp", "group", "creative", "tracker");
    EXPECT_EQ(Common("ua_tracker_name"), AnalyticsValue(std::string("tracker")));
}

}  // namespace
}  // namespace game
