/*
 * Plays the equipment tutorial as a player would, with queued pointer events, static Notify calls
 * that stand for the screens' reports, and host frames between them. A pointer release that no
 * control reports ends the tutorial for good, so a tap meant to succeed needs its report in the
 * same frame. Progress lives in two places that the tests compare: step marks in the player record
 * and the free-chest preference. The order of these matters, since the chest's save must carry the
 * mark before the preference moves on. The remaining tests cover stray taps, grace periods,
 * restarts and the removal of the tutorial's own layer group.
 */
#include "screens/equipment/ui_hero_equipment_tut_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "config/economy/chest_config_so.h"
#include "data/economy/economy_fixture.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "screens/common/tutorial_support.h"
#include "screens/shop/chest_shop.h"
#include "services/playtime_tracker.h"
#include "support/await_on_host.h"
#include "support/layer_catalogue.h"
#include "ui/layers/bottom_nav_tab_toggles.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/open_chest_popup_base.h"

namespace game {
namespace {

using Step = UIHeroEquipmentTutLayer::TutorialStep;
using Tut = UIHeroEquipmentTutLayer;

constexpr int32_t kItem = 1001;

// A player whose run unlocked the equipment screen: the navigation bar's shop and equipment tabs, the
// shop's silver chest (its drops: Common equipment or rubies) with its free button, and a layer manager
// (no root kept) that shows the tutorial and the chest popup.
class UIHeroEquipmentTutLayerTest : public testing::EconomyTest {
protected:
    UIHeroEquipmentTutLayerTest() {
        engine::PlayerPrefs::SetStore(nullptr);
        ConfigHolder& holder = HolderWithEquipment({kItem});
        holder.ChestConfigSO = std::make_shared<ChestConfigSO>();
        ChestTypeConfig silver;
        silver.KeyType = KeyType::Silver;
        silver.RubyMin = 5;
        silver.RubyMax = 5;
        // Equipment is the smaller entry, yet the scripted test expects an item from the
        // tutorial's chest. The rubies-only test replaces this list to take that entry away.
        silver.Drops = {{ChestDropKind::Ruby, RarityType::Common, 9},
                        {ChestDropKind::Equipment, RarityType::Common, 1}};
        holder.ChestConfigSO->ChestTypes.push_back(silver);

        shopTab = MakeRect("ShopButton");
        shopTab->gameObject()->AddComponent<ShopToggle>();
        MakeRect("EquipmentButton")->gameObject()->AddComponent<EquipmentToggle>();
        engine::GameObject* offer = engine::GameObject::Create("SilverChest");
        // The offer stays inactive until freeButton is assigned, so ChestShop is first active with
        // its button in place.
        offer->SetActive(false);
        engine::RectTransform* free = MakeRect("Button_free");
        free->gameObject()->SetParent(offer, false);
        // The button lies away from the other rects, which keep their default position, so the
        // hand has a distance to glide and its end position can be told from its start.
        free->transform()->SetPosition({300.0f, 200.0f, 0.0f});
        freeButton = free->gameObject()->AddComponent<engine::Button>();
        chest = offer->AddComponent<ChestShop>();
        chest->freeButton = freeButton;
        offer->SetActive(true);
        equipButton = MakeRect("EquipButton");

        engine::GameObject* layersObject = engine::GameObject::Create("layers");
        layersObject->AddComponent<engine::CanvasGroup>();
        layers = layersObject->AddComponent<LayerManager>();
        // With no root group kept, an empty stack counts 0 groups. The expectations on
        // ShowingGroupCount() rest on this.
        layers->hasLayerRoot = false;
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        // The factory wires the hand before it returns the screen, so the layer manager receives a
        // tutorial that already has something to point with.
        catalogue->Add(LayerType::HeroEquipmentTutLayer,
                       [](engine::GameObject& object, LayerType) -> LayerBase* {
                           auto* screen = object.AddComponent<Tut>();
                           engine::GameObject* hand = engine::GameObject::Create("Hand");
                           hand->SetParent(&object, false);
                           screen->hand = hand->AddComponent<engine::RectTransform>();
                           return screen;
                       });
        catalogue->Add(LayerType::PopupOpenChessEquipment,
                       [](engine::GameObject& object, LayerType) -> LayerBase* {
                           return object.AddComponent<OpenChestPopupBase>();
                       });
        layers->layerReferenceSO = catalogue;
        // One frame passes before the test body, so the scene has been stepped once when the
        // tutorial is requested.
        host_.Step();
    }
    ~UIHeroEquipmentTutLayerTest() override {
        // The flag is static and would carry over into the next test.
        PlaytimeTracker::IsWatchingAds = false;
        // Queued writes are finished here, so a save begun by this test does not overlap the next
        // one.
        SaveFileWriter::Shared().Drain();
    }

    static engine::RectTransform* MakeRect(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
    }

    // What a run that unlocked the equipment screen does on its return to the menu.
    Tut* Start() {
        Tut::RequestForNewHeroEquipmentLayerUnlock();
        // The argument false says that no other tutorial starts now. With true the request stays
        // pending and nothing is shown.
        Tut::TryShowPending(false);
        // The layer needs some frames to appear. The cast gives null when no tutorial layer is
        // found, so callers assert on the result first.
        host_.Step(4);
        return dynamic_cast<Tut*>(layers->GetLayerBase(LayerType::HeroEquipmentTutLayer));
    }

    // A tap on nothing in particular: its press and release reach the screens in the next frame.
    static void Tap() {
        engine::EventSystem::Current()->QueuePointerDown({5.0f, 5.0f});
        engine::EventSystem::Current()->QueuePointerUp({5.0f, 5.0f});
    }
    // A tap whose control reports itself in the release's frame.
    void TapOn(void (*report)()) {
        // Queues the tap first and then a hook that sends the report during the next frame, so the
        // release finds its control already reported. The flag turns false at the first call,
        // which makes the hook do nothing in later frames. The second frame gives a wrongly judged
        // release time to show.
        Tap();
        host_.host().AddInputHook([report, once = true]() mutable {
            if (std::exchange(once, false)) report();
        });
        host_.Step(2);
    }

    // Completed step numbers of a tutorial in the live player data, not in the saved file. A
    // missing list, a missing record and a record without steps all give an empty vector.
    static std::vector<int> Steps(const char* tutorialId) {
        const auto* record = DataManager::PlayerData->TutorialDataList
                                 ? DataManager::PlayerData->TutorialDataList->Find(tutorialId)
                                 : nullptr;
        return record != nullptr && *record && (*record)->StepComplete ? *(*record)->StepComplete
                                                                       : std::vector<int>{};
    }
    // Gives 0 while the key is unset, 1 once the free chest is granted and 2 after the save of its
    // opening has gone through.
    static int FreeChestPref() { return engine::PlayerPrefs::GetInt(Tut::FreeChestPrefKey, 0); }

    // Owns an item of kItem; its owner id.
    static int64_t Own(int64_t ownerId) {
        DataManager::PlayerData->EquipmentOwnedList->push_back(
            EquipmentItemSaveData{.OwnerId = ownerId, .ItemId = kItem});
        DataManager::PlayerData->NextEquipmentOwnerId = ownerId + 1;
        return ownerId;
    }

    // Stands in for the player closing the reward popup, which must be the top group. The callback
    // is copied before the close and called after it, so it does not depend on what closing does
    // to the popup.
    void CloseChestPopup(bool skipped) {
        auto* popup =
            dynamic_cast<OpenChestPopupBase*>(layers->GetLayerBase(LayerType::PopupOpenChessEquipment));
        ASSERT_NE(popup, nullptr);
        const engine::Delegate<bool> closed = popup->closedCallback();
        layers->CloseLastLayerGroup();
        closed(skipped);
        host_.Step();
    }

    engine::RectTransform* shopTab = nullptr;
    engine::Button* freeButton = nullptr;
    ChestShop* chest = nullptr;
    engine::RectTransform* equipButton = nullptr;
    LayerManager* layers = nullptr;
};

TEST_F(UIHeroEquipmentTutLayerTest, ScriptedFromTheShopTabToTheEquippedItem) {
    // An identical item owned beforehand makes the tutorial tell the won copy from an older one by
    // owner id.
    const int64_t olderCopy = Own(1);
    Tut* tutorial = Start();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(Tut::CurrentStep(), Step::OpenShopLayer);
    EXPECT_EQ(FreeChestPref(), 1) << "the free chest is granted at the start";
    EXPECT_TRUE(freeButton->gameObject()->activeSelf());
    EXPECT_TRUE(tutorial->hand->gameObject()->activeSelf()) << "pointing at the shop tab";

    // The reported press keeps the release from counting as stray. The step is checked after the
    // notice that the shop layer has opened.
    TapOn(&Tut::NotifyShopNavPressed);
    Tut::NotifyShopLayerOpened(nullptr);
    ASSERT_EQ(Tut::CurrentStep(), Step::ClickFreeChest);
    host_.Step();
    EXPECT_TRUE(tutorial->handMoving()) << "the hand glides to the free button";
    host_.Step(30);
    EXPECT_FALSE(tutorial->handMoving());
    EXPECT_EQ(tutorial->hand->transform()->position(), freeButton->transform()->position());

    // The release on the free button: its press opens the chest, whose save carries the mark.
    Tap();
    // TapOn takes a plain function pointer, which cannot capture this, so the hook is written out.
    // A single frame follows, so that the state between the opening and the finished save can be
    // seen.
    host_.host().AddInputHook([this, once = true]() mutable {
        if (std::exchange(once, false)) freeButton->Press();
    });
    host_.Step();
    ASSERT_TRUE(tutorial->chestOpened());
    EXPECT_EQ(Steps(Tut::kTutorialId), std::vector<int>{2}) << "the mark is in the record the opening saves";
    EXPECT_EQ(FreeChestPref(), 1) << "the preference waits for the save";
    EXPECT_FALSE(Tut::IsFreeChestAvailable());
    // The write finishes in its own time, so the wait runs until the preference changes or a
    // wall-clock limit is reached, not for a fixed number of frames.
    ASSERT_TRUE(testing::StepUntilOrWallClockLimit(host_, [] { return FreeChestPref() == 2; }));
    const auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    // Two items are the older copy and the one just won.
    EXPECT_EQ(saved->EquipmentOwnedList->size(), 2u) << "the item and the mark in one write";
    ASSERT_TRUE(saved->TutorialDataList->Find(Tut::kTutorialId));

    const int64_t won = tutorial->tutorialOwnerId();
    EXPECT_GT(won, olderCopy) << "the newest copy of the item won";
    EXPECT_TRUE(tutorial->isPausedForPopup());
    EXPECT_FALSE(tutorial->hand->gameObject()->activeSelf());
    // This tap has no report and would end the tutorial if it were not paused for the popup.
    Tap();
    host_.Step(2);
    EXPECT_TRUE(Tut::IsTutorialActive()) << "taps are not judged under the reward popup";
    EXPECT_FALSE(freeButton->gameObject()->activeSelf()) << "no second free chest";

    CloseChestPopup(false);
    ASSERT_EQ(Tut::CurrentStep(), Step::OpenEquipmentLayer);
    TapOn(&Tut::NotifyEquipmentNavPressed);
    Tut::NotifyHeroEquipmentLayerOpened(nullptr);
    ASSERT_EQ(Tut::CurrentStep(), Step::SelectNewEquipment);
    Tut::NotifyEquipmentInfoOpened(equipButton, olderCopy);
    EXPECT_EQ(Tut::CurrentStep(), Step::SelectNewEquipment) << "another copy's popup is ignored";
    Tap();
    // The hook needs the won id, so it captures it here in place of using TapOn.
    host_.host().AddInputHook([won, once = true]() mutable {
        if (std::exchange(once, false)) Tut::NotifyEquipmentItemPressed(won);
    });
    host_.Step(2);
    Tut::NotifyEquipmentInfoOpened(equipButton, won);
    ASSERT_EQ(Tut::CurrentStep(), Step::EquipItem);
    TapOn(&Tut::NotifyEquipButtonPressed);
    // Equipping finishes the tutorial: step 5 joins the 2 left by the chest, the pending mark goes
    // and the layer closes.
    Tut::NotifyItemEquipped();

    EXPECT_FALSE(Tut::IsTutorialActive());
    EXPECT_EQ(Steps(Tut::kTutorialId), (std::vector<int>{2, 5}));
    EXPECT_TRUE(Steps(Tut::kPendingTutorialId).empty()) << "the pending mark is removed";
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_EQ(layers->ShowingGroupCount(), 0) << "no tutorial group left";
}

TEST_F(UIHeroEquipmentTutLayerTest, AStrayReleaseEndsItForGoodAndLeavesTheFreeChest) {
    Tut* tutorial = Start();
    ASSERT_NE(tutorial, nullptr);
    // Nothing reports a press for this tap, so its release is judged as stray.
    Tap();
    host_.Step(2);
    EXPECT_FALSE(Tut::IsTutorialActive());
    EXPECT_TRUE(Tut::IsCompleted());
    EXPECT_FALSE(Tut::IsPending());
    EXPECT_EQ(layers->ShowingGroupCount(), 0);
    EXPECT_TRUE(Tut::IsFreeChestAvailable()) << "an abandoned tutorial leaves its chest granted";
    EXPECT_TRUE(freeButton->gameObject()->activeSelf());

    // A new request does not outweigh the completion mark.
    Tut::RequestForNewHeroEquipmentLayerUnlock();
    EXPECT_FALSE(Tut::TryShowPending(false)) << "a completed tutorial is never shown again";
}

TEST_F(UIHeroEquipmentTutLayerTest, AReleaseInTheFrameOfANewStepIsNotJudged) {
    ASSERT_NE(Start(), nullptr);
    Tap();
    // The step changes from OpenShopLayer to ClickFreeChest in the very frame of the release. The
    // tap was made for the old step, so it must not be held against the new one, although no
    // control reported it.
    host_.host().AddInputHook([once = true]() mutable {
        if (std::exchange(once, false)) Tut::NotifyShopLayerOpened(nullptr);
    });
    host_.Step(3);
    EXPECT_TRUE(Tut::IsTutorialActive());
    EXPECT_EQ(Tut::CurrentStep(), Step::ClickFreeChest);
}

TEST_F(UIHeroEquipmentTutLayerTest, AnAdvertAndARegainedFocusGiveHalfASecondOfGrace) {
    struct Case {
        const char* name;
        void (*interrupt)(engine::TestHost&, Tut&);
    };
    const Case cases[] = {
        {"advert",
         [](engine::TestHost& host, Tut&) {
             // A tap during the advert is ignored. The extra frame after the flag is cleared lets
             // the tutorial notice that the advert has ended before the grace period is tested.
             PlaytimeTracker::IsWatchingAds = true;
             Tap();
             host.Step(2);
             PlaytimeTracker::IsWatchingAds = false;
             host.Step();
         }},
        {"focus", [](engine::TestHost&, Tut& tutorial) { tutorial.OnApplicationFocus(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ended with the tutorial completed. Without this reset the next Start()
        // would show nothing.
        DataManager::PlayerData->TutorialDataList.reset();
        Tut* tutorial = Start();
        ASSERT_NE(tutorial, nullptr);
        ASSERT_TRUE(Tut::IsTutorialActive());
        c.interrupt(host_, *tutorial);
        Tap();
        host_.Step(2);
        EXPECT_TRUE(Tut::IsTutorialActive()) << "within 0.5 s";
        // Thirty more frames carry the tutorial past the half second, so the same kind of tap now
        // ends it.
        host_.Step(30);
        Tap();
        host_.Step(2);
        EXPECT_FALSE(Tut::IsTutorialActive());
    }
}

// A kill after the opening's save and before the preference: the record's mark counts.
TEST_F(UIHeroEquipmentTutLayerTest, ARestartAfterTheChestResumesAtTheEquipmentTabWithoutASecondChest) {
    // The preference still says granted while the record holds step 2. The record has to win, or a
    // second free chest would be given.
    engine::PlayerPrefs::SetInt(Tut::FreeChestPrefKey, 1);
    TutorialSupport::AddStepToNextSave(Tut::kTutorialId, 2);
    Own(4);
    // Of the copies 4 and 9 the resumed tutorial picks 9, the newest.
    const int64_t newest = Own(9);
    Tut* tutorial = Start();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(Tut::CurrentStep(), Step::OpenEquipmentLayer);
    EXPECT_EQ(tutorial->tutorialOwnerId(), newest);
    EXPECT_FALSE(Tut::IsFreeChestAvailable());
    EXPECT_FALSE(freeButton->gameObject()->activeSelf());
}

TEST_F(UIHeroEquipmentTutLayerTest, ARestartAfterTheChestWithNothingOwnedCompletes) {
    // The chest is marked as opened but no item is owned, so there is nothing left to equip. The
    // tutorial completes without being shown, and TryShowPending returns false.
    TutorialSupport::AddStepToNextSave(Tut::kTutorialId, 2);
    Tut::RequestForNewHeroEquipmentLayerUnlock();
    EXPECT_FALSE(Tut::TryShowPending(false));
    EXPECT_TRUE(Tut::IsCompleted());
    EXPECT_FALSE(Tut::IsPending());
}

TEST_F(UIHeroEquipmentTutLayerTest, ItWaitsWhileAnotherTutorialStartsNow) {
    Tut::RequestForNewHeroEquipmentLayerUnlock();
    EXPECT_FALSE(Tut::TryShowPending(true));
    // As many frames as Start() gives, so a tutorial that was going to appear would have done so
    // by now.
    host_.Step(4);
    EXPECT_FALSE(Tut::IsTutorialActive());
    EXPECT_TRUE(Tut::IsPending()) << "it waits for the next return to the menu";
}

TEST_F(UIHeroEquipmentTutLayerTest, AChestGivingOnlyRubiesEndsItWhenThePopupCloses) {
    ConfigHolder::Instance()->ChestConfigSO->ChestTypes[0].Drops = {
        {ChestDropKind::Ruby, RarityType::Common, 1}};
    ASSERT_NE(Start(), nullptr);
    Tut::NotifyShopLayerOpened(nullptr);
    // Opens the chest directly, without a tap. The tutorial stays active behind the reward popup
    // and completes when that closes, since there is no item to go on with.
    chest->OpenWithTutorialFree();
    host_.Step(4);
    EXPECT_TRUE(Tut::IsTutorialActive());
    CloseChestPopup(false);
    EXPECT_FALSE(Tut::IsTutorialActive());
    EXPECT_TRUE(Tut::IsCompleted());
}

// Completed under a popup shown over it, the tutorial takes its own group off the stack; the next close
// closes the popup.
TEST_F(UIHeroEquipmentTutLayerTest, CompletingUnderAPopupLeavesNoTutorialGroupBehind) {
    Tut* tutorial = Start();
    ASSERT_NE(tutorial, nullptr);
    // The popup is shown without a chest opening, so the tutorial is not paused as in the scripted
    // test and the stray tap is judged. The group count goes from 2 to 1, then to 0 once the popup
    // is closed.
    layers->ShowPopupOpenChessEquipment();
    host_.Step(4);
    ASSERT_EQ(layers->ShowingGroupCount(), 2);
    Tap();
    host_.Step(2);
    ASSERT_FALSE(Tut::IsTutorialActive());
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_EQ(layers->ShowingGroupCount(), 1);
    EXPECT_FALSE(layers->GetShowingLayerTypes().contains(LayerType::HeroEquipmentTutLayer));
    layers->CloseLastLayerGroup();
    EXPECT_EQ(layers->ShowingGroupCount(), 0) << "the close reached the popup";
    EXPECT_FALSE(layers->GetLayerBase(LayerType::PopupOpenChessEquipment)->IsActive());
}

}  // namespace
}  // namespace game
