// The rows of an end-of-run plan in a container, and the claim of a plan.
#include "progression/end_game/end_game_collected_items_utility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "data/event_payloads.h"
#include "engine/scene/transform.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "reward_views/reward_view_scene.h"
#include "support/analytics_ready.h"

namespace game {
namespace {

using Utility = EndGameCollectedItemsUtility;
using Line = EndGameRewardPlan::ResourceLine;

// The argument order differs from the struct's: callers give the quantity before the item id,
// while RewardItem takes type, id, quantity, rarity. CollectedReward(RewardType::Chest, 2, 0)
// therefore means two chests of item 0, not one of item 2.
RewardItemPtr CollectedReward(RewardType type, int32_t quantity, int32_t itemId = 0) {
    return std::make_shared<RewardItem>(RewardItem{type, itemId, quantity, RarityType::Common});
}

// Gold converted from 40 to 0 and the conversion's 4 gems.
EndGameRewardPlan ConvertedGoldPlan() {
    // The constructor takes the amount, the part already credited, the fortune share and the
    // collected amount, in that order. Lowering Amount only afterwards is what marks the line as
    // converted: the amount before conversion stays 40 while the amount left to show is 0.
    Line gold(ResourceTypes::Gold, 40, 0, 0, 40);
    gold.Amount = 0;
    return EndGameRewardPlan({gold}, {}, {CollectedReward(RewardType::Gem, 4)});
}

// A container of rows over the reward-view scene, with a fresh save.
class EndGameCollectedItemsTest : public ::testing::Test {
protected:
    // The canvas needs its RectTransform and Canvas before rows and icons are put under it, and
    // the container becomes its child. The analytics service is installed before its start is
    // granted, as a shared pointer to the interface. The fixture keeps the concrete type so that
    // tests can read the logged events.
    EndGameCollectedItemsTest() {
        canvas_ = engine::GameObject::Create("canvas");
        canvas_->AddComponent<engine::RectTransform>();
        canvas_->AddComponent<engine::Canvas>();
        container_ = testing::RewardViewScene::Child(canvas_, "container")->transform();
        DataManager::PlayerData.emplace();
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AnalyticsService>(analytics_));
        testing::StartAnalyticsGranted(scene_.host);
    }
    // Display overrides are held by the utility's static side, so they would outlive a test that
    // played an animation. They are released first, while the save with the balances still exists,
    // and only then is the save dropped.
    ~EndGameCollectedItemsTest() override {
        Utility::ReleaseCurrencyDisplays();
        DataManager::PlayerData.reset();
    }

    // Fills the same container on each call, so a second Fill in one test meets the rows of the
    // first and shows how they are reused. The set is cleared beforehand because it is a member
    // that would otherwise still hold the currencies of the previous call.
    void Fill(const EndGameRewardPlan* plan, const RewardList* extra, const RewardList* firstBonus,
              Utility::PopulateOptions options) {
        displayed_.clear();
        Utility::Populate(container_, scene_.view, nullptr, plan, extra, firstBonus, scene_.table.get(),
                          &displayed_, options);
    }

    // The shown rows' quantities, in order.
    std::vector<std::string> Shown() const {
        // Hidden rows are skipped because they stay in the container as children. Without the
        // check, the quantity of a converted gold row or of a leftover from an earlier fill would
        // appear in the list.
        std::vector<std::string> shown;
        for (int i = 0; i < container_->childCount(); ++i) {
            engine::GameObject* child = container_->GetChild(i)->gameObject();
            if (!child->activeSelf()) continue;
            shown.push_back(child->GetComponent<UIItemTemplate>()->quantityText->text());
        }
        return shown;
    }

    // Counts exact name matches over everything logged since the fixture was built. Nothing here
    // clears the log between two fills or claims, so a test that claims twice would see the sum.
    int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& event : analytics_->Events()) count += event.name == name ? 1 : 0;
        return count;
    }

    // The icons in the air now, by their objects' ids.
    std::set<int64_t> FlyingIconIds() const {
        // Icons are recognised as direct children of the canvas named "FlyingIcon". The container
        // is a child of the same canvas, and the name test keeps it out. Icons given another name
        // or parent would no longer be found, and the checks for an empty set would then pass
        // without proving anything.
        std::set<int64_t> ids;
        for (int i = 0; i < canvas_->transform()->childCount(); ++i) {
            engine::GameObject* child = canvas_->transform()->GetChild(i)->gameObject();
            if (child->name() == "FlyingIcon") ids.insert(child->GetInstanceID());
        }
        return ids;
    }

    // Steps the frames and gathers every icon that flew meanwhile.
    std::set<int64_t> StepCollectingIcons(int frames) {
        // Samples before each step, so icons already in the air at the call are included, while
        // icons that first appear in the last step are not. An icon stays in flight for many
        // frames; collecting ids in a set counts it once.
        std::set<int64_t> seen;
        for (int frame = 0; frame < frames; ++frame) {
            const std::set<int64_t> now = FlyingIconIds();
            seen.insert(now.begin(), now.end());
            scene_.host.Step();
        }
        return seen;
    }

    // Declared first, so it exists before the constructor body creates the canvas and is destroyed
    // after the other members. Its host steps the frames and its table is the one handed to
    // Populate.
    testing::RewardViewScene scene_;
    engine::GameObject* canvas_ = nullptr;
    std::shared_ptr<engine::SandboxAnalytics> analytics_ = std::make_shared<engine::SandboxAnalytics>();
    engine::Transform* container_ = nullptr;
    // Written by Populate through a pointer: the currencies that have a shown row after the fill.
    // A currency converted away is missing from it even while its row is still counting down.
    std::set<ResourceTypes> displayed_;
};

// Follows one conversion through its rows: gold counts 40 to 0 and then hides, gems count 0 to 4
// and stay. The checks cover the starting texts, the animation record and the final state.
TEST_F(EndGameCollectedItemsTest, AConvertedCurrencyCountsToItsEndAndHides) {
    const EndGameRewardPlan plan = ConvertedGoldPlan();
    Fill(&plan, nullptr, nullptr, {.AnimateConversion = true});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"40", "0"})) << "gold starts at 40, gems at 0";
    EXPECT_FALSE(displayed_.contains(ResourceTypes::Gold)) << "a currency converted away is not shown";
    // The gold row is still visible at this point, yet it is no source for a gold flight, because
    // nothing of that gold will be paid out.
    EXPECT_TRUE(Utility::GetResourceSources(container_, ResourceTypes::Gold).empty());
    const Utility::ConvertAnimation* animation = Utility::FindConvertAnimation(container_);
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->Rows.size(), 2u);
    // Rows follow the display order, so index 0 is the gold being used up and index 1 the gems it
    // turns into. HideAtEnd is the reason the later list holds one entry and not "0", "4".
    EXPECT_TRUE(animation->Rows[0].IsSource && animation->Rows[0].HideAtEnd);
    EXPECT_EQ(animation->Rows[1].To, 4);

    // No frame is stepped between this call and the check: finishing writes the end values and
    // hides the source row before it returns.
    Utility::FinishConvertAnimation(container_, true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4"}));

    // The second fill reuses the container that carried an animation. FindConvertAnimation must
    // then give null, or a later claim would find and finish the record of the earlier fill.
    Fill(&plan, nullptr, nullptr, {});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4"})) << "without animation the end values show at once";
    EXPECT_EQ(Utility::FindConvertAnimation(container_), nullptr);
}

TEST_F(EndGameCollectedItemsTest, TheCountRunsOnUnscaledTimeAndAClaimMidCountJumpsToTheEnd) {
    const EndGameRewardPlan plan = ConvertedGoldPlan();
    Fill(&plan, nullptr, nullptr, {.AnimateConversion = true});
    // With a time scale of 0 the scaled clock stands still, so any progress in the following steps
    // can come only from unscaled time.
    engine::Time::SetTimeScale(0);
    Utility::PlayConvertAnimationAsync(container_, 2, false).Forget();
    // At 60 frames a second this is one second of a two-second count, so both rows must have left
    // their starting values without having reached the end.
    scene_.host.Step(60);
    const std::vector<std::string> midway = Shown();
    ASSERT_EQ(midway.size(), 2u);
    EXPECT_NE(midway[0], "40") << "counting on real time while the game is paused";
    EXPECT_NE(midway[1], "4");
    // The claim finishes the running count itself, so the caller needs no separate
    // FinishConvertAnimation. The texts are already final before the next frame.
    Utility::Claim(&plan, "reward", "endgame_reward", 1, 1, container_, nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4"}));
    // With the 60 frames before, this makes 150, past the 120 frames the count would have taken. A
    // count that had survived the claim would have had time to overwrite the rows.
    scene_.host.Step(90);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4"})) << "the count stopped at the claim";

    Fill(&plan, nullptr, nullptr, {.AnimateConversion = true});
    Utility::PlayConvertAnimationAsync(container_, 0, false).Forget();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4"})) << "no duration ends it at once";
}

// One converted row (gold) sends bursts of 4 icons to the gems every 0.1 s, as long as an icon can still
// land before the count ends.
TEST_F(EndGameCollectedItemsTest, IconBurstsFollowTheConversionDuration) {
    // For 2 seconds there are 20 intervals of 0.1 s but only 15 bursts, 60 icons in all, because
    // icons launched in the last intervals could not land in time. At 0.3 s only one burst of 4
    // fits, and at 0 none does.
    struct Case {
        float duration;
        size_t bursts;
    };
    for (const Case c : {Case{0, 0}, Case{0.3f, 1}, Case{2, 15}}) {
        SCOPED_TRACE(::testing::Message() << "duration " << c.duration);
        const EndGameRewardPlan plan = ConvertedGoldPlan();
        Fill(&plan, nullptr, nullptr, {.AnimateConversion = true});
        Utility::PlayConvertAnimationAsync(container_, c.duration, false).Forget();
        // Runs for the duration plus one more second: 2 s gives 120 + 60 = 180 frames. The extra
        // second lets late icons land. For a duration of 0 it also gives a wrongly started burst
        // time to show up.
        const std::set<int64_t> flown =
            StepCollectingIcons(static_cast<int>(std::ceil(c.duration * 60)) + 60);
        EXPECT_EQ(flown.size(), c.bursts * 4);
        EXPECT_TRUE(FlyingIconIds().empty()) << "every icon landed";
        EXPECT_EQ(Shown(), (std::vector<std::string>{"4"}));
        const Utility::ConvertAnimation* animation = Utility::FindConvertAnimation(container_);
        ASSERT_NE(animation, nullptr);
        EXPECT_TRUE(animation->Finished);
        // The target may be unset, so it is tested first. Where there is one, its scale must be
        // back at the stored base exactly, or the row would stay enlarged after the bursts.
        if (animation->PunchTarget) {
            EXPECT_EQ(animation->PunchTarget->localScale(), animation->PunchBaseScale);
        }
    }
}

TEST_F(EndGameCollectedItemsTest, AClaimMidCountRemovesTheIconsAndLeavesTheBarsAtTheirEnd) {
    // A balance of 100 makes the end of the gold bar, 100 - 40 = 60, different from both the
    // starting balance and 0, so a bar that stops early or falls too far is noticed.
    DataManager::ChangeGold(100, ActiveEvent::No, IsSave::No);
    std::vector<int> goldShown;
    const engine::Action recordGold = engine::Action::Closure([&] {
        const auto shown = EventManager::GetData<CurrencyDisplayEvent>(EventName::CurrencyDisplayOverride);
        // Only gold overrides are recorded. An event without HasOverride marks a release, and its
        // amount would disturb the falling sequence checked below.
        if (shown.ResourceType == ResourceTypes::Gold && shown.HasOverride) goldShown.push_back(shown.Amount);
    });
    // Registered before the animation starts so that the first override is caught too. The closure
    // refers to the local list, which is why it is unregistered at the end of the test.
    EventManager::Register(EventName::CurrencyDisplayOverride, recordGold);
    const EndGameRewardPlan plan = ConvertedGoldPlan();
    Fill(&plan, nullptr, nullptr, {.AnimateConversion = true});
    Utility::PlayConvertAnimationAsync(container_, 2, false).Forget();
    // 45 frames are 0.75 s of the 2 s count, a moment when bursts are still being sent and icons
    // are in flight.
    scene_.host.Step(45);
    ASSERT_FALSE(FlyingIconIds().empty()) << "icons are in the air mid-count";

    Utility::Claim(&plan, "reward", "endgame_reward", 1, 1, container_, nullptr);
    // One frame passes before the canvas is searched, so the check covers icons gone by the next
    // frame, not ones gone at the moment Claim returns.
    scene_.host.Step();
    EXPECT_TRUE(FlyingIconIds().empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4"}));
    const Utility::ConvertAnimation* animation = Utility::FindConvertAnimation(container_);
    ASSERT_NE(animation, nullptr);
    ASSERT_TRUE(animation->PunchTarget);
    EXPECT_EQ(animation->PunchTarget->localScale(), animation->PunchBaseScale);
    ASSERT_FALSE(goldShown.empty());
    EXPECT_EQ(goldShown.back(), 60) << "the balance of 100 less the 40 converted";
    // Each recorded value must be lower than the one before, including the jump to 60 made by the
    // claim. An event sent every frame would repeat a value whenever rounding left it unchanged,
    // and would fail here.
    for (size_t i = 1; i < goldShown.size(); ++i)
        EXPECT_LT(goldShown[i], goldShown[i - 1]) << "one override per rounded value";
    EventManager::UnRegister(EventName::CurrencyDisplayOverride, recordGold);
}

TEST_F(EndGameCollectedItemsTest, TheBarsCountToTheirEndAndAreReleasedToTheBalances) {
    // The flag is passed on as the last argument of the animation. Without it the gold bar ends at
    // 100 - 40 = 60; with it the bar runs down to 0, although only 40 gold were converted.
    struct Case {
        bool clearsStageGold;
        int barEnd;
    };
    for (const Case c : {Case{false, 60}, Case{true, 0}}) {
        SCOPED_TRACE(c.clearsStageGold ? "clears the stage gold" : "keeps the gold");
        // A new save for each case; otherwise the second case would add its 100 gold to the
        // balance left by the first.
        DataManager::PlayerData.emplace();
        DataManager::ChangeGold(100, ActiveEvent::No, IsSave::No);
        std::vector<CurrencyDisplayEvent> sent;
        const engine::Action record = engine::Action::Closure([&] {
            // Records every currency, unlike a gold-only filter. The check after the release can
            // therefore prove that gold alone had been overridden and that the gem bar received no
            // event.
            sent.push_back(EventManager::GetData<CurrencyDisplayEvent>(EventName::CurrencyDisplayOverride));
        });
        EventManager::Register(EventName::CurrencyDisplayOverride, record);
        const EndGameRewardPlan plan = ConvertedGoldPlan();
        Fill(&plan, nullptr, nullptr, {.AnimateConversion = true});
        Utility::PlayConvertAnimationAsync(container_, 1, c.clearsStageGold).Forget();
        scene_.host.Step(120);
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(sent.back().Amount, c.barEnd);
        EXPECT_TRUE(sent.back().HasOverride);

        // Clearing the list separates the release from the count. Exactly one event may follow: it
        // carries no override, which returns the bar to showing the real balance.
        sent.clear();
        Utility::ReleaseCurrencyDisplays();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_FALSE(sent[0].HasOverride);
        EXPECT_EQ(sent[0].ResourceType, ResourceTypes::Gold);
        EventManager::UnRegister(EventName::CurrencyDisplayOverride, record);
    }
}

TEST_F(EndGameCollectedItemsTest, GoldWithoutTheMoneyAnimatorFliesOnTheGoldChannel) {
    std::vector<engine::RectTransform*> flown;
    const RewardFlightChannel::Callback onGold = RewardFlightChannel::Callback::Closure(
        [&](int32_t, engine::RectTransform* from) { flown.push_back(from); });
    // The channel is keyed by the integer of RewardType, while the utility is asked by
    // ResourceTypes, so this also checks the mapping between the two. The channel is a singleton,
    // hence the Remove at the end.
    RewardFlightChannel::Instance().Append(static_cast<int32_t>(RewardType::Gold), onGold);
    const EndGameRewardPlan plan({Line(ResourceTypes::Gold, 30, 30, 0, 30)}, {}, {});
    Fill(&plan, nullptr, nullptr, {});
    Utility::PlayDisplayedRewardFlyAnimation(container_, ResourceTypes::Gold);
    // There is no gem row, so this call must add nothing to the list. It guards against a flight
    // that ignores the requested currency and sends whichever row comes first.
    Utility::PlayDisplayedRewardFlyAnimation(container_, ResourceTypes::Gem);
    ASSERT_EQ(flown.size(), 1u) << "only the gold row flies, once";
    // The callback receives the transform of the row itself, which gives the flight its starting
    // point.
    EXPECT_EQ(flown[0], container_->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>());
    RewardFlightChannel::Instance().Remove(static_cast<int32_t>(RewardType::Gold), onGold);
}

TEST_F(EndGameCollectedItemsTest, RowsSplitFortuneMergeExtrasAndPutFirstBonusesFirst) {
    Line gems(ResourceTypes::Gem, 12, 0, 0, 12);
    Line rubies(ResourceTypes::Ruby, 10, 0, 3, 10);
    const EndGameRewardPlan plan({gems, rubies}, {}, {});
    // The two chest entries share type and item id, so they merge into one row of 3. The 5 gems
    // join the plan's gem line, whereas the 6 gems of the first bonus keep a row of their own at
    // the front.
    const RewardList extra = {CollectedReward(RewardType::Gem, 5), CollectedReward(RewardType::Chest, 1, 0),
                              CollectedReward(RewardType::Chest, 2, 0)};
    const RewardList firstBonus = {CollectedReward(RewardType::Gem, 6)};
    Fill(&plan, &extra, &firstBonus, {.ShowFortuneBreakdown = true});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"6", "17", "7", "3", "3"}))
        << "first bonus 6 apart; gems 12 + 5; rubies 7 and their fortune 3; chests 1 + 2";
    EXPECT_TRUE(displayed_.contains(ResourceTypes::Gem));
    EXPECT_TRUE(displayed_.contains(ResourceTypes::Ruby));

    // Without the breakdown option the rubies appear as one row of 10 instead of 7 and 3. Two rows
    // are needed now, so three of the five existing ones are switched off.
    Fill(&plan, nullptr, nullptr, {});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"12", "10"})) << "rows beyond the new list are hidden";
    EXPECT_EQ(container_->childCount(), 5) << "and kept for the next fill";
}

TEST_F(EndGameCollectedItemsTest, TheClaimSkipsOpenedKeysAndAmountsAlreadyPaid) {
    // The gold line is fully credited, so 30 - 30 leaves 0 to claim, while the gems have all 4
    // outstanding. Each key entry lists type, count and fortune share.
    const EndGameRewardPlan plan(
        {Line(ResourceTypes::Gold, 30, 30, 0, 30), Line(ResourceTypes::Gem, 4, 0, 0, 4)},
        {{KeyType::Silver, 3, 0}, {KeyType::Gold, 2, 0}}, {});
    // Listing a key type here withholds its whole count: all 3 silver keys are left out and the 2
    // gold keys are still paid.
    const std::vector<KeyType> opened = {KeyType::Silver};
    const EndGameClaimResult result =
        Utility::Claim(&plan, "reward", "endgame_reward", 4, 4, container_, &opened);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Key, static_cast<int>(KeyType::Silver)), 0);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Key, static_cast<int>(KeyType::Gold)), 2);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 0)
        << "a claim amount of 0 changes nothing";
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 4);
    EXPECT_EQ(EventCount("earn_virtual_currency"), 1) << "only the gems are reported";
    // The plan holds no converted rewards, so there is nothing that could be refused and no events
    // object for them is returned.
    EXPECT_FALSE(result.ConversionRefused());
    EXPECT_FALSE(result.ConvertedRewardEvents);
}

TEST_F(EndGameCollectedItemsTest, ARefusedConversionIsReportedWhileTheCurrenciesStayGranted) {
    Line gold(ResourceTypes::Gold, 40, 0, 0, 40);
    gold.Amount = 0;
    // The equipment id is one the grant refuses, so the conversion fails while the gem line beside
    // it is valid. This separates the two parts of the claim.
    const EndGameRewardPlan plan({gold, Line(ResourceTypes::Gem, 4, 0, 0, 4)}, {},
                                 {CollectedReward(RewardType::Equipment, 1, 999999)});
    const EndGameClaimResult result =
        Utility::Claim(&plan, "reward", "endgame_reward", 1, 1, container_, nullptr);
    // A claim is not all or nothing: the 4 gems are in the save although the conversion was
    // refused. Callers have to look at ConversionRefused and must not repeat the entire claim,
    // which would pay the gems again.
    EXPECT_TRUE(result.ConversionRefused());
    EXPECT_FALSE(result.Refusal.empty());
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 4);
}

}  // namespace
}  // namespace game
