/*
 * Plays the pet tutorial from the pet tab to the equipped pet, with no real pet or info screen
 * behind it. The tutorial moves on through static Notify calls, which the tests send by hand in
 * the order the screens would send them, while the summon screen and its free button are real.
 * TapOn pairs a queued tap with such a report, so that the tutorial can tell the expected tap from
 * a stray one. Progress lives in three places that the tests compare: the current step, the
 * free-summon preference and the pet state's list of completed operations. That list is the one
 * that decides whether the free summon is used.
 */
#include "screens/pets/ui_pet_tut_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/local_database_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "pets/pet_ads.h"
#include "screens/common/tutorial_support.h"
#include "screens/pets/pet_screen_fixture.h"
#include "screens/pets/ui_pet_summon_layer.h"
#include "support/layer_catalogue.h"
#include "ui/layers/bottom_nav_tab_toggles.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/open_egg_popup_base.h"

namespace game {
namespace {

using PetTut = UIPetTutLayer;
using PetStep = PetTut::TutorialStep;

// A player whose run unlocked the pet screen: the pet tab, a shown summon screen with its free, single,
// batch and return buttons, the pet screen's summon button and the info screen's buttons (reported by
// hand), and a layer manager (no root kept) that shows the tutorial and the egg popup.
class UIPetTutLayerTest : public testing::PetScreenTest {
protected:
    UIPetTutLayerTest() {
        engine::PlayerPrefs::SetStore(nullptr);
        Node(nullptr, "PetButton")->AddComponent<PetToggle>();
        summonButton = Node(nullptr, "SummonButton")->GetComponent<engine::RectTransform>();
        unlockButton = Node(nullptr, "UnlockButton")->GetComponent<engine::RectTransform>();
        equipButton = Node(nullptr, "EquipButton")->GetComponent<engine::RectTransform>();

        engine::GameObject* layersObject = engine::GameObject::Create("layers");
        layersObject->AddComponent<engine::CanvasGroup>();
        layers = layersObject->AddComponent<LayerManager>();
        // With no root kept, closing the tutorial can bring the count of showing groups down to 0,
        // which the tests check at the end.
        layers->hasLayerRoot = false;
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        // The creator runs when the manager needs the layer. The hand has to exist before the
        // creator returns, because the tutorial places it over the control to be tapped next.
        catalogue->Add(LayerType::PetTutLayer, [](engine::GameObject& object, LayerType) -> LayerBase* {
            auto* screen = object.AddComponent<PetTut>();
            engine::GameObject* hand = engine::GameObject::Create("Hand");
            hand->SetParent(&object, false);
            screen->hand = hand->AddComponent<engine::RectTransform>();
            return screen;
        });
        catalogue->Add(LayerType::PopupOpenEggPet, [](engine::GameObject& o, LayerType) -> LayerBase* {
            return o.AddComponent<OpenEggPopupBase>();
        });
        layers->layerReferenceSO = catalogue;

        engine::GameObject* root = Node(nullptr, "PetSummonLayer");
        // The summon screen starts hidden, and ShowSummonScreen activates it. The tutorial's step
        // after ClickSummon is reached through that showing, so an active root here would blur the
        // order under test.
        root->SetActive(false);
        summon = root->AddComponent<UIPetSummonLayer>();
        summon->summonX1Button = Add<engine::Button>(root, "SummonSingleButton");
        summon->summonX10Button = Add<engine::Button>(root, "SummonBatchButton");
        summon->returnButton = Add<engine::Button>(root, "ReturnButton");
        // Kept in the fixture only. Unlike the three buttons above, it is not assigned to the
        // screen, so the screen has to reach it through the object tree.
        freeButton = Add<engine::Button>(root, "SummonFree");
        host_.Step();
    }
    // The mutation flag, the ad state and the file writer are shared by the whole process. They
    // are put back and emptied here so that a test which stops halfway, for example at a failed
    // ASSERT, doesn't reach into the next one.
    ~UIPetTutLayerTest() override {
        PetSystem::IsMutating = false;
        PetAds::ResetStatics();
        SaveFileWriter::Shared().Drain();
    }

    // What the return to the menu after a run that unlocked the pet screen does.
    PetTut* Start() {
        // Returns null when the manager holds no tutorial layer, which is why callers assert on
        // the result. The four frames give the manager time to build and show it.
        PetTut::ShowForNewPetLayerUnlock();
        host_.Step(4);
        return dynamic_cast<PetTut*>(layers->GetLayerBase(LayerType::PetTutLayer));
    }
    void ShowSummonScreen() {
        summon->gameObject()->SetActive(true);
        summon->ShowLayerAsync();
    }

    // A tap on nothing in particular: its press and release reach the screens in the next frame.
    static void Tap() {
        engine::EventSystem::Current()->QueuePointerDown({5.0f, 5.0f});
        engine::EventSystem::Current()->QueuePointerUp({5.0f, 5.0f});
    }
    // A tap whose control reports itself in the release's frame.
    void TapOn(std::function<void()> report) {
        // The tap is queued before the hook is added, so press, release and report meet in the
        // same run of frames. A tap without its report would count as stray and could end the
        // tutorial.
        Tap();
        // The hook stays registered after its first call, so the flag makes it report once:
        // exchange hands back true the first time and false afterwards. The lambda must be mutable
        // to change its own copy.
        host_.host().AddInputHook([report = std::move(report), once = true]() mutable {
            if (std::exchange(once, false)) report();
        });
        host_.Step(2);
    }
    // Up to the pet screen shown again after the free summon and its egg popup.
    void RunToTheSummonedPetsCell() {
        // An ASSERT in a helper leaves only the helper, not the test that called it. The caller
        // therefore checks the step again before it goes on.
        ASSERT_NE(Start(), nullptr);
        TapOn(&PetTut::NotifyPetNavTabPressed);
        PetTut::NotifyPetLayerOpened(summonButton);
        TapOn(&PetTut::NotifySummonButtonPressed);
        ShowSummonScreen();
        TapOn([this] { freeButton->Press(); });
        // The summon answers some frames after the press, so the wait ends when the egg popup
        // shows, or fails after 600 frames.
        ASSERT_TRUE(host_.StepUntil([this] { return ShownEggPopup() != nullptr; }, 600));
        // The popup is closed first and the reward presentation released next. Both come before
        // the return tap, since the step that expects this tap is reached after them.
        layers->CloseLastLayerGroup();
        summon->ReleaseRewardPresentation();
        TapOn(&PetTut::NotifyReturnToPetsPressed);
        // The pet screen reports itself without a summon button this time, as the next target is a
        // pet's cell.
        PetTut::NotifyPetLayerOpened(nullptr);
    }

    // A popup that is held by the manager but no longer active counts as not shown, so the result
    // is null both before the first opening and after the closing.
    OpenEggPopupBase* ShownEggPopup() const {
        auto* popup = dynamic_cast<OpenEggPopupBase*>(layers->GetLayerBase(LayerType::PopupOpenEggPet));
        return popup != nullptr && popup->IsActive() ? popup : nullptr;
    }
    // Reads 0 for a key never written, 1 once the free summon is granted and 2 once it is used.
    static int FreeSummonPref() { return engine::PlayerPrefs::GetInt(PetTut::FreeSummonPrefKey, 0); }
    // The list may be absent and its entries may be null. Both count as no free summon, and the id
    // is compared by its text.
    static bool HoldsFreeSummon(const PetSaveData& pets) {
        return pets.CompletedOperations && std::ranges::any_of(*pets.CompletedOperations, [](const Text& id) {
                   return id && *id == PetTut::FreeSummonOperationId;
               });
    }
    // Sums over the whole collection, so a second draw would show up whichever pet it fell on.
    // Null entries add nothing.
    static int32_t ShardsOwned() {
        int32_t shards = 0;
        for (const auto& pet : *State().Pets) shards += pet ? pet->Shards : 0;
        return shards;
    }

    LayerManager* layers = nullptr;
    UIPetSummonLayer* summon = nullptr;
    engine::Button* freeButton = nullptr;
    engine::RectTransform* summonButton = nullptr;
    engine::RectTransform* unlockButton = nullptr;
    engine::RectTransform* equipButton = nullptr;
};

// Follows the script in its full order. The steps depend on each other, so the step itself is
// checked with ASSERT: after a wrong step the later reports would mean nothing.
TEST_F(UIPetTutLayerTest, ScriptedFromThePetTabToTheEquippedPet) {
    PetTut* tutorial = Start();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(PetTut::CurrentStep(), PetStep::OpenPetLayer);
    EXPECT_EQ(FreeSummonPref(), 1) << "the free summon is granted at the start";
    EXPECT_TRUE(tutorial->hand->gameObject()->activeSelf()) << "pointing at the pet tab";

    TapOn(&PetTut::NotifyPetNavTabPressed);
    PetTut::NotifyPetLayerOpened(summonButton);
    ASSERT_EQ(PetTut::CurrentStep(), PetStep::ClickSummon);
    // The hand needs some frames to arrive. After 30 it must stand exactly on the button that
    // NotifyPetLayerOpened was given.
    host_.Step(30);
    EXPECT_EQ(tutorial->hand->transform()->position(), summonButton->transform()->position());

    TapOn(&PetTut::NotifySummonButtonPressed);
    ShowSummonScreen();
    ASSERT_EQ(PetTut::CurrentStep(), PetStep::SummonFree);
    EXPECT_TRUE(freeButton->gameObject()->activeSelf());
    EXPECT_FALSE(summon->summonX1Button->gameObject()->activeSelf());
    EXPECT_FALSE(summon->summonX10Button->interactable()) << "no batch at the free summon";

    // The release on the free button: its press summons under the fixed id, written with the shards.
    TapOn([this] { freeButton->Press(); });
    ASSERT_TRUE(host_.StepUntil([this] { return ShownEggPopup() != nullptr; }, 600));
    EXPECT_EQ(FreeSummonPref(), 2) << "set once the summon's write answered";
    EXPECT_TRUE(HoldsFreeSummon(State()));
    // The record is written in the background, so the queue is emptied before the file is read
    // back. Without this the test could read the state from before the summon.
    SaveFileWriter::Shared().Drain();
    const std::optional<PlayerData> saved = testing::RecordInFile(LocalDatabaseManager::kMainFileName);
    ASSERT_TRUE(saved && saved->PetData);
    EXPECT_TRUE(HoldsFreeSummon(*saved->PetData)) << "the use and the shards in one write";
    // Taken while the popup is up and used for the cell taps below, because from here on only this
    // pet's cell is the expected one.
    const int32_t petId = tutorial->tutorialPetId();
    ASSERT_GE(petId, 1);
    EXPECT_EQ(PetTut::LastSummonedPetId(), petId);
    EXPECT_TRUE(tutorial->isPausedForPopup());
    // A bare tap with no report, which would be a stray one elsewhere. The tutorial must survive
    // it while it is paused for the popup.
    Tap();
    host_.Step(2);
    EXPECT_TRUE(PetTut::IsTutorialActive()) << "taps are not judged under the egg popup";

    layers->CloseLastLayerGroup();
    summon->ReleaseRewardPresentation();
    ASSERT_EQ(PetTut::CurrentStep(), PetStep::ReturnToPetLayer);
    EXPECT_FALSE(freeButton->gameObject()->activeSelf()) << "no second free summon";
    TapOn(&PetTut::NotifyReturnToPetsPressed);
    PetTut::NotifyPetLayerOpened(nullptr);
    ASSERT_EQ(PetTut::CurrentStep(), PetStep::SelectUnlockedShardPet);

    TapOn([petId] { PetTut::NotifyPetElementPressed(petId); });
    PetTut::NotifyPetInfoOpened(unlockButton, equipButton);
    ASSERT_EQ(PetTut::CurrentStep(), PetStep::UnlockPet);
    TapOn(&PetTut::NotifyUnlockButtonPressed);
    // The report above only tells the tutorial about the press. The unlocking itself is done here
    // directly, which also proves that the free summon gave enough shards for it.
    EXPECT_TRUE(Run(PetSystem::UnlockAsync(petId)).Success()) << "the free pet can be unlocked";
    PetTut::NotifyPopupShown();
    PetTut::NotifyPopupClosed();
    PetTut::NotifyPetUnlocked();
    ASSERT_EQ(PetTut::CurrentStep(), PetStep::SelectEquipPet);
    TapOn([petId] { PetTut::NotifyPetElementPressed(petId); });
    // The info screen reports no buttons here, yet the hand must still find the equip button
    // below, so the tutorial has to keep the one given at the first opening.
    PetTut::NotifyPetInfoOpened(nullptr, nullptr);
    ASSERT_EQ(PetTut::CurrentStep(), PetStep::EquipPet);
    host_.Step(30);
    EXPECT_EQ(tutorial->hand->transform()->position(), equipButton->transform()->position());
    TapOn(&PetTut::NotifyEquipButtonPressed);

    EXPECT_FALSE(PetTut::IsTutorialActive());
    EXPECT_TRUE(PetTut::IsCompleted());
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_EQ(layers->ShowingGroupCount(), 0) << "no tutorial group left";
    EXPECT_FALSE(PetTut::ShowForNewPetLayerUnlock()) << "a completed tutorial is never shown again";
}

// Equipping is the goal: its press ends the tutorial wherever it stands.
TEST_F(UIPetTutLayerTest, TheEquipPressCompletesItAtAnyStep) {
    // Each entry brings a fresh tutorial one step further than the entry before. The order has to
    // match the enum: entry 0 must end at step value 1, entry 2 at value 3.
    const std::vector<std::function<void()>> toStep = {
        [] {},
        [] { PetTut::NotifyPetLayerOpened(nullptr); },
        [this] {
            PetTut::NotifyPetLayerOpened(nullptr);
            ShowSummonScreen();
        },
    };
    for (size_t i = 0; i < toStep.size(); ++i) {
        SCOPED_TRACE(i);
        // The round before completed the tutorial, and a completed one isn't shown again. Dropping
        // the stored tutorial data lets Start show it once more.
        DataManager::PlayerData->TutorialDataList.reset();
        ASSERT_NE(Start(), nullptr);
        toStep[i]();
        ASSERT_EQ(PetTut::CurrentStep(), static_cast<PetStep>(i + 1));
        PetTut::NotifyEquipButtonPressed();
        EXPECT_FALSE(PetTut::IsTutorialActive());
        EXPECT_TRUE(PetTut::IsCompleted());
        EXPECT_EQ(layers->ShowingGroupCount(), 0);
    }
}

// Only the summoned pet's cell is the expected tap; before any summon every cell counts.
TEST_F(UIPetTutLayerTest, OnlyTheSummonedPetsCellCountsOnceOneWasSummoned) {
    RunToTheSummonedPetsCell();
    ASSERT_EQ(PetTut::CurrentStep(), PetStep::SelectUnlockedShardPet);
    const int32_t petId = PetTut::LastSummonedPetId();
    // One above the summoned id is enough to name another pet. The tap is reported like an
    // expected one, so it is the id alone that makes it stray.
    TapOn([petId] { PetTut::NotifyPetElementPressed(petId + 1); });
    EXPECT_FALSE(PetTut::IsTutorialActive()) << "another pet's cell is a stray tap";
}

// A kill after the free summon's write and before the preference: the pet state's record counts, the
// preference is rewritten, and a re-run passes the free summon without a second pet.
TEST_F(UIPetTutLayerTest, ARerunAfterTheFreeSummonGivesNoSecondFreeSummon) {
    // Sets up the two records in disagreement: the preference still says granted, while the pet
    // state already holds the operation. The pet state must win.
    engine::PlayerPrefs::SetInt(PetTut::FreeSummonPrefKey, 1);
    State().CompletedOperations->push_back(std::string(PetTut::FreeSummonOperationId));
    EXPECT_FALSE(PetTut::IsFreeSummonAvailable());
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(FreeSummonPref(), 2) << "rewritten at the start";

    PetTut::NotifyPetLayerOpened(summonButton);
    ShowSummonScreen();
    // Showing the summon screen normally leads to SummonFree. With the free summon used, that step
    // is passed and the single summon button stays visible in place of the free one.
    EXPECT_EQ(PetTut::CurrentStep(), PetStep::ReturnToPetLayer) << "on past the used free summon";
    EXPECT_FALSE(freeButton->gameObject()->activeSelf());
    EXPECT_TRUE(summon->summonX1Button->gameObject()->activeSelf());

    // Both totals are taken before the extra call, so that any second reward changes at least one
    // of them.
    const int64_t xp = State().TotalSummonXp;
    const int32_t shards = ShardsOwned();
    // Called directly because the free button is hidden. This reaches the fixed operation id
    // behind the button, which is the last guard against a second pet.
    summon->Free();
    host_.StepUntil([this] { return !summon->summoning(); }, 600);
    EXPECT_EQ(State().TotalSummonXp, xp) << "the fixed id answers without a second draw";
    EXPECT_EQ(ShardsOwned(), shards);
}

}  // namespace
}  // namespace game
