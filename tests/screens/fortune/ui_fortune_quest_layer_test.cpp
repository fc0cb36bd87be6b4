// The Fortune quest screen on its shipped template over the real service: the order of the rows, their
// texts and bars, claims and their refusals, the go button on a locked place, the self-closing, and the
// quest badge.
#include "screens/fortune/ui_fortune_quest_layer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_event_bus.h"
#include "engine/text/localization.h"
#include "events/fortune/service/fortune_quest_fixture.h"
#include "screens/fortune/fortune_claim_report.h"
#include "screens/fortune/fortune_screen_fixture.h"
#include "screens/fortune/ui_fortune_quest_notification.h"
#include "ui/layers/layer_opener_links.h"

namespace game {
namespace {

using testing::FortuneTestQuest;
using testing::Reward;

// The shipped quest screens, the equipment main screen and the popups; plain layers for the rest.
class FortuneQuestScreenCatalogue : public LayerTemplateCatalogue {
public:
    // Asks the shipped templates first; a null answer passes the request on to the plain layers. A
    // type listed in both would come from the shipped ones.
    LayerBase* GetLayerBase(LayerType layerType) override {
        if (LayerBase* shipped = shipped_.GetLayerBase(layerType)) return shipped;
        return plain_.GetLayerBase(layerType);
    }

private:
    testing::ShippedLayerCatalogue shipped_{LayerType::FortuneEquipmentQuestLayer,
                                            LayerType::FortunePetQuestLayer, LayerType::FortuneEquipmentLayer,
                                            LayerType::PopupRewardLayer, LayerType::PopupFeedbackLayer};
    // ChallengeLayer is the place a challenge quest's go button leads to.
    testing::CountingLayerCatalogue plain_{{LayerType::SpinFortuneLayer, LayerType::ChallengeLayer}};
};

class UIFortuneQuestLayerTest : public testing::FortuneScreenTest {
protected:
    UIFortuneQuestLayerTest() {
        // The config shares this object with the fixture, so what SetQuests writes later is what
        // the service reads.
        config->EquipmentFortuneQuest = quests;
        config->PetFortuneQuest = std::make_shared<PetFortuneQuestSO>();
        // One pet quest with a target of 5; the badge test finishes it while the equipment wheel
        // runs.
        config->PetFortuneQuest->Records = {FortuneTestQuest("pet_kills", FortuneQuestType::KillEnemies, 5)};
        // Replaces the catalogue the base fixture has set, before a test opens its first screen.
        scene.layers->layerReferenceSO = questCatalogue;
        // The shipped terms are loaded because the description test compares finished English
        // sentences, not keys.
        std::ifstream terms(std::filesystem::path(OSTIV_CONTENT_DIR) / "Localization.json");
        engine::Localization::Main().LoadJson(
            std::string(std::istreambuf_iterator<char>(terms), std::istreambuf_iterator<char>()));
        FortuneClaimReport::Claimed = [this](std::string_view kind, const std::string& id) {
            claims.push_back(std::string(kind) + " " + id);
        };
    }
    // The claim hook, the loaded terms and the lock link are shared by the whole process. The hook
    // captures this fixture and would otherwise be called after its end; the lock link is put back
    // even if the test never replaced it.
    ~UIFortuneQuestLayerTest() override {
        FortuneClaimReport::Claimed = {};
        engine::Localization::Main().Clear();
        LayerOpenerLinks::Get().TryGetLayerLockedMessage = savedLockedMessage_;
    }

    // Refills the shared list in place. A screen that is already open is not told, so tests call
    // this before opening one.
    void SetQuests(const std::vector<FortuneQuestConfig>& list) {
        quests->Records.assign(list.begin(), list.end());
    }
    // Stored progress and claim of an equipment quest, as the service keeps them.
    static void SetProgress(const std::string& id, int32_t progress, bool claimed = false) {
        // Written past the service: no completion is noticed and no target is checked. Passing
        // claimed as false does not take back an earlier claim.
        FortuneStateSaveData& state = State(FortuneType::Equipment);
        state.QuestProgressById->Set(id, progress);
        if (claimed) state.ClaimedQuestIds->emplace_back(id);
    }
    // Shows the quest screen of the given fortune and steps until it is up; null if the layer
    // found is no quest screen.
    UIFortuneQuestLayer* OpenQuests(FortuneType type = FortuneType::Equipment) {
        scene.layers->ShowFortuneQuestLayer(type, false);
        host_.Step(kFramesPerGroup);
        return QuestScreen(type);
    }
    UIFortuneQuestLayer* QuestScreen(FortuneType type = FortuneType::Equipment) const {
        return dynamic_cast<UIFortuneQuestLayer*>(
            scene.layers->GetLayerBase(LayerManager::GetFortuneQuestLayerType(type)));
    }
    bool QuestsOpen() const {
        return scene.layers->GetShowingLayerTypes().contains(LayerType::FortuneEquipmentQuestLayer);
    }
    std::vector<std::string> ShownIds(const UIFortuneQuestLayer& screen) const {
        std::vector<std::string> ids;
        // Hidden rows are left out, so the ids are those on show, in row order.
        for (const auto& row : screen.Rows())
            if (row->gameObject()->activeSelf()) ids.push_back(row->QuestId());
        return ids;
    }
    static RewardList Gold(int amount) { return {Reward(RewardType::Gold, amount)}; }

    // Created before the constructor body runs, which hands it to the config.
    std::shared_ptr<EquipmentFortuneQuestSO> quests = std::make_shared<EquipmentFortuneQuestSO>();
    std::shared_ptr<FortuneQuestScreenCatalogue> questCatalogue =
        std::make_shared<FortuneQuestScreenCatalogue>();
    std::vector<std::string> claims;

private:
    // Taken at construction, before a test can put its own lock in place.
    std::function<std::optional<std::string>(LayerType)> savedLockedMessage_ =
        LayerOpenerLinks::Get().TryGetLayerLockedMessage;
};

TEST_F(UIFortuneQuestLayerTest, FinishedQuestsComeFirstThenOpenThenClaimedEachInListOrder) {
    // Five entries, whose places in this list, 0 to 4, come back in the sort keys below.
    SetQuests({FortuneTestQuest("a", FortuneQuestType::KillEnemies, 5, Gold(1)),
               FortuneTestQuest("b", FortuneQuestType::CompleteRun, 5, Gold(1)),
               FortuneTestQuest("c", FortuneQuestType::SpendEnergy, 5, Gold(1)),
               FortuneTestQuest("", FortuneQuestType::SpendEnergy, 5, Gold(1)),
               FortuneTestQuest("d", FortuneQuestType::CompleteStage, 5, Gold(1))});
    // Stored before the screen opens, so its first drawing has one quest still open, one claimed
    // and two ready to claim.
    SetProgress("a", 5);
    SetProgress("b", 2);
    SetProgress("c", 5, true);
    SetProgress("d", 5);
    UIFortuneQuestLayer* screen = OpenQuests();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ShownIds(*screen), (std::vector<std::string>{"a", "d", "b", "c"})) << "no row without an id";
    std::vector<int32_t> keys;
    for (const UIFortuneQuestLayer::Entry& entry : screen->Entries()) keys.push_back(entry.sortKey);
    // A key is the quest's place in the list, plus 1000 while it is open and 2000 once it is
    // claimed: a is 0, d is 4, b is 1000 + 1 and c is 2000 + 2. The entry without a row still
    // takes place 3. The groups stay apart as long as the list has no more than 1000 quests.
    EXPECT_EQ(keys, (std::vector<int32_t>{0, 4, 1001, 2002}));
    EXPECT_TRUE(screen->claimAllButton->interactable());
    EXPECT_TRUE(screen->claimAllButton->gameObject()->activeSelf());
    EXPECT_FALSE(screen->notClaimAllObject->activeSelf());

    screen->claimAllButton->Press();
    host_.Step(kFramesPerGroup);
    // Unlike one press on a milestone, claiming all tells every claimed quest by itself, in the
    // order shown. b stands at 2 of 5 and is passed over.
    EXPECT_EQ(claims, (std::vector<std::string>{"quest a", "quest d"}));
    // a and d have moved to 2000 and 2004, on either side of c at 2002, while b at 1001 now leads.
    EXPECT_EQ(ShownIds(*screen), (std::vector<std::string>{"b", "a", "c", "d"}));
    SetProgress("b", 5);
    RewardList rewards;
    engine::Action rewardChangedAction;
    // Claimed through the service and not on the screen, so the buttons can change only if the
    // screen hears of the new data.
    ASSERT_EQ(service->ClaimQuest(FortuneType::Equipment, "b", rewards, rewardChangedAction),
              FortuneError::None);
    // ClaimQuest leaves it to its caller to announce the changed rewards. The action may be empty,
    // and calling an empty one would fail.
    if (rewardChangedAction) rewardChangedAction();
    host_.Step();
    EXPECT_FALSE(screen->claimAllButton->gameObject()->activeSelf()) << "all claimed";
    EXPECT_TRUE(screen->notClaimAllObject->activeSelf());
}

TEST_F(UIFortuneQuestLayerTest, ARowShowsItsProgressAgainstATargetOfAtLeastOneAndItsState) {
    // A target of 0 and a reward above a thousand, to show the lowest target and the grouping of
    // digits.
    SetQuests({FortuneTestQuest("q", FortuneQuestType::KillEnemies, 0, {Reward(RewardType::Gem, 1500)})});
    UIFortuneQuestLayer* screen = OpenQuests();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(ShownIds(*screen), std::vector<std::string>{"q"});
    UIFortuneQuestItem& row = *screen->Rows()[0];
    EXPECT_EQ(row.progressText->text(), "0/1") << "a target of 0 counts as 1";
    // The bar divides by the raised target, 0 / 1; the raw target would mean dividing by 0.
    EXPECT_FLOAT_EQ(row.progressFill->fillAmount(), 0.0f);
    EXPECT_TRUE(row.notClaimableObject->activeSelf());
    EXPECT_FALSE(row.claimableObject->activeSelf());
    EXPECT_EQ(row.rewardText->text(), "1,500");
    // No frame is stepped before the row is read again, so the redraw happens within this call.
    // The reference taken earlier still shows the result, because the redraw uses the same row
    // again.
    ASSERT_TRUE(service->AddQuestProgress(FortuneQuestType::KillEnemies, 1));
    EXPECT_EQ(row.progressText->text(), "1/1") << "the completion's data change redraws";
    EXPECT_TRUE(row.claimableObject->activeSelf());

    // Progress beyond the target is cut to it: 25 of 10 reads 10/10 with a full bar. Exactly one
    // of unfinished, claimable and done holds in a case, and a claimed quest is done, not
    // claimable, although its target is reached.
    const struct {
        int32_t target;
        int32_t progress;
        bool claimed;
        const char* text;
        float fill;
        bool unfinished, claimable, done;
    } cases[] = {{10, 4, false, "4/10", 0.4f, true, false, false},
                 {10, 10, false, "10/10", 1.0f, false, true, false},
                 {10, 25, false, "10/10", 1.0f, false, true, false},
                 {1500, 1500, true, "1,500/1,500", 1.0f, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Sets the row up directly, past the screen and the stored state, so a case needs no quest
        // of its own in the config.
        row.Setup(FortuneTestQuest("q", FortuneQuestType::KillEnemies, c.target), c.progress, c.claimed, {},
                  {});
        EXPECT_EQ(row.progressText->text(), c.text);
        EXPECT_FLOAT_EQ(row.progressFill->fillAmount(), c.fill);
        EXPECT_EQ(row.notClaimableObject->activeSelf(), c.unfinished);
        EXPECT_EQ(row.claimableObject->activeSelf(), c.claimable);
        EXPECT_EQ(row.doneButtonObject->activeSelf(), c.done);
        EXPECT_EQ(row.doneObject->activeSelf(), c.done);
    }
    // This quest was given no reward, so the amount is 0 and not a read of a first element that is
    // not there.
    EXPECT_EQ(UIFortuneQuestItem::GetFirstRewardAmount(FortuneTestQuest("n", FortuneQuestType::None, 1)), 0);
}

TEST_F(UIFortuneQuestLayerTest,
       DescriptionsAreTheKindsNameALocalisedKeyWithTheTargetOrTheTextAndFollowTheLanguage) {
    SetQuests({FortuneTestQuest("q", FortuneQuestType::KillEnemies, 1)});
    UIFortuneQuestLayer* screen = OpenQuests();
    ASSERT_NE(screen, nullptr);
    UIFortuneQuestItem& row = *screen->Rows()[0];
    // Three sources of text. The first case shows the kind's own name, the second looks up a term
    // and fills in the target as 1,500, and the third is plain text shown as written, so its 1500
    // gets no comma.
    const struct {
        FortuneQuestType kind;
        const char* description;
        int32_t target;
        const char* shown;
    } cases[] = {{FortuneQuestType::KillEnemiesChallenge, "", 3, "KillEnemiesChallenge"},
                 {FortuneQuestType::KillEnemies, "ls_quest_kill_enemies", 1500, "Defeat 1,500 enemies"},
                 {FortuneQuestType::OpenEgg, "Open the golden egg 1500 times", 1500,
                  "Open the golden egg 1500 times"}};
    for (const auto& c : cases) {
        FortuneQuestConfig quest = FortuneTestQuest("q", c.kind, c.target);
        quest.Description = c.description;
        row.Setup(quest, 0, false, {}, {});
        EXPECT_EQ(row.descriptionText->text(), c.shown) << c.description;
    }
    // Plants a text that stays unless the row draws itself again.
    row.descriptionText->SetText("stale");
    // The event carries just the language, and the loop's quest is gone by now, so the row has to
    // render from what it kept from the last Setup.
    GameEventBus::OnLanguageChanged.Invoke("en");
    EXPECT_EQ(row.descriptionText->text(), "Open the golden egg 1500 times")
        << "re-rendered without a refresh";
}

TEST_F(UIFortuneQuestLayerTest, AClaimGrantsAndIsToldOnceWhileARefusalShowsItsMemberName) {
    // One claim that succeeds, one that is finished but cannot be granted, and one that is not
    // finished.
    SetQuests(
        {FortuneTestQuest("gold", FortuneQuestType::KillEnemies, 5, Gold(100)),
         FortuneTestQuest("gear", FortuneQuestType::CompleteRun, 1, {Reward(RewardType::Equipment, 1, 1001)}),
         FortuneTestQuest("open", FortuneQuestType::SpendEnergy, 5, Gold(1))});
    SetProgress("gold", 5);
    SetProgress("gear", 1);
    UIFortuneQuestLayer* screen = OpenQuests();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(ShownIds(*screen), (std::vector<std::string>{"gold", "gear", "open"}));
    // The amount is read beforehand and the difference compared, so the test does not depend on
    // how much gold there is at the start.
    const int gold = DataManager::GetResourceAmount(ResourceTypes::Gold);
    screen->Rows()[0]->claimButton->Press();
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold) - gold, 100);
    ASSERT_NE(scene.RewardPopup(), nullptr);
    scene.RewardPopup()->CloseLayer();
    host_.Step(kFramesPerGroup);

    // The inventory cannot take the equipment reward: the quest stays open to claim.
    screen->ClaimQuest("gear");
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(scene.Feedback(), "InvalidConfig");
    EXPECT_FALSE(service->IsQuestClaimed(FortuneType::Equipment, "gear"));
    screen->ClaimQuest("open");
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(scene.Feedback(), "QuestNotReady");
    // The two refusals add nothing to the list.
    EXPECT_EQ(claims, std::vector<std::string>{"quest gold"});
    // gear could not be granted, so it keeps its place among the finished quests, ahead of open;
    // gold has moved to the end as claimed.
    EXPECT_EQ(ShownIds(*screen), (std::vector<std::string>{"gear", "open", "gold"}));
}

TEST_F(UIFortuneQuestLayerTest, GoingToALockedChallengeShowsTheLockAndKeepsTheScreen) {
    SetQuests({FortuneTestQuest("challenge", FortuneQuestType::KillEnemiesChallenge, 5, Gold(1))});
    // Locks the challenge alone; nullopt means that a layer is not locked. The destructor puts the
    // previous function back.
    LayerOpenerLinks::Get().TryGetLayerLockedMessage = [](LayerType layer) -> std::optional<std::string> {
        if (layer == LayerType::ChallengeLayer) return "Clear stage 5 first";
        return std::nullopt;
    };
    UIFortuneQuestLayer* screen = OpenQuests();
    ASSERT_NE(screen, nullptr);
    screen->Rows()[0]->goButton->Press();
    // Twice the usual frames, which gives a closing followed by an opening, neither of which may
    // happen, the time to show.
    host_.Step(kFramesPerGroup * 2);
    EXPECT_EQ(scene.Feedback(), "Clear stage 5 first");
    EXPECT_TRUE(QuestsOpen());
}

TEST_F(UIFortuneQuestLayerTest, TheScreenClosesWithItsWheelsOtherScreensOnAChangeOrAnEnd) {
    SetQuests({FortuneTestQuest("a", FortuneQuestType::KillEnemies, 5, Gold(1))});
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "ended" : "changed");
        // The main screen opens first and the quest screen over it, so both groups are there to be
        // closed.
        ASSERT_NE(Open(), nullptr);
        ASSERT_NE(OpenQuests(), nullptr);
        // Two events that must change nothing. They are raised in the same pass as the closing
        // one, so the screens are seen to stay before they are seen to go.
        GameEventBus::OnFortuneEnded.Invoke(FortuneType::Pet);
        GameEventBus::OnFortuneChanged.Invoke(FortuneType::Equipment);
        host_.Step(kFramesPerGroup);
        EXPECT_TRUE(QuestsOpen()) << "another wheel's end, or its own wheel still current";
        EXPECT_TRUE(IsOpen());
        if (ended) {
            GameEventBus::OnFortuneEnded.Invoke(FortuneType::Equipment);
        } else {
            GameEventBus::OnFortuneChanged.Invoke(FortuneType::Pet);
        }
        host_.Step(kFramesPerGroup);
        // Both of the wheel's groups are gone, not just the quest screen's, and the next pass can
        // open them afresh.
        EXPECT_FALSE(scene.layers->ContainsFortuneGroup(FortuneType::Equipment));
        EXPECT_EQ(scene.layers->ShowingGroupCount(), 0);
    }
}

TEST_F(UIFortuneQuestLayerTest, OnceClosingTheScreenIgnoresGoAndClaimAll) {
    SetQuests({FortuneTestQuest("a", FortuneQuestType::KillEnemies, 5, Gold(1))});
    // Finished, so ClaimAll would have something to claim if the screen let it.
    SetProgress("a", 5);
    UIFortuneQuestLayer* screen = OpenQuests();
    ASSERT_NE(screen, nullptr);
    std::vector<LayerType> reached;
    // A shared hook that refers to a local vector; it is emptied below before the vector goes.
    LayerManager::OnFortuneQuestTargetOpened = [&reached](FortuneQuestType, LayerType layer) {
        reached.push_back(layer);
    };
    // Two reasons to close in a row with no frame between them: the second finds the screen
    // already closing.
    GameEventBus::OnFortuneChanged.Invoke(FortuneType::Pet);
    GameEventBus::OnFortuneEnded.Invoke(FortuneType::Equipment);
    EXPECT_TRUE(screen->IsClosing());
    // Both methods are called directly while the layer is still up, so the refusal must lie in
    // them and not in a disabled button.
    screen->ClaimAll();
    screen->GoQuest(*quests->GetQuest("a"));
    host_.Step(kFramesPerGroup * 2);
    LayerManager::OnFortuneQuestTargetOpened = {};
    EXPECT_FALSE(QuestsOpen());
    EXPECT_FALSE(service->IsQuestClaimed(FortuneType::Equipment, "a"));
    EXPECT_TRUE(reached.empty());
    EXPECT_TRUE(claims.empty());
}

TEST_F(UIFortuneQuestLayerTest, TheQuestBadgeShowsAClaimableQuestOfItsRunningWheelOnly) {
    SetQuests({FortuneTestQuest("a", FortuneQuestType::KillEnemies, 5, Gold(1))});
    // The pet quest is now finished at 5 of 5, although its wheel is not the running one.
    State(FortuneType::Pet).QuestProgressById->Set("pet_kills", 5);
    UIFortuneLayer* main = Open();
    ASSERT_NE(main, nullptr);
    auto* badge = main->questButton->gameObject()->GetComponent<UIFortuneQuestNotification>();
    ASSERT_NE(badge, nullptr);
    // The pet quest is already finished here, so a badge that looked at every wheel would be lit.
    EXPECT_FALSE(badge->notification->activeSelf());
    // Progress goes to the running wheel, where it takes quest a to 5 of 5. The badge is read
    // without a step, so it has to change within this call.
    ASSERT_TRUE(service->AddQuestProgress(FortuneQuestType::KillEnemies, 5));
    EXPECT_TRUE(badge->notification->activeSelf()) << "the completion's data change";
    // Asked for the pet wheel by name with its quest finished, so the answer depends on which
    // wheel runs and not on the stored progress.
    EXPECT_FALSE(UIFortuneQuestNotification::Evaluate(FortuneType::Pet))
        << "the pet wheel's finished quest while the equipment wheel runs";
}

}  // namespace
}  // namespace game
