// The offer packs shown one after another on arriving at the main menu, and the starter-pack popup that
// shows them.
#include "shop/offers/offer_pack_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "shop/offers/offer_pack_fixture.h"
#include "shop/offers/ui_popup_starter_pack.h"
#include "support/counting_layers.h"
#include "ui/events/entry_check_links.h"
#include "ui/events/entry_checks.h"
#include "ui/events/ui_event_manager.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/screen_layer_factory.h"
#include "ui/layers/ui_popup_confirm_layer.h"

namespace game {
namespace {

// Upper limit for a popup to appear; a test that expects none spends all of these frames.
constexpr int kOfferFrames = 120;

// A check after the offers: it records that the menu's chain went on.
class AfterOffersCheck : public UIEventBase {
public:
    std::string_view CheckName() const override { return "after offers"; }
    // Accepts at once, so plays rises as soon as the event manager gets past the offer check.
    engine::Task<bool> CheckRequire() override { co_return true; }
    void Play() override { ++plays; }
    int plays = 0;
};

// The menu in the MainMenu state, the layer manager with the starter-pack popup and the confirm popup,
// the offer packs' manager and a catalogue whose packs StarterPack, HelperPack and DeluxeStarterPack are
// starter packs, RemoveAds is not and Gold300 has no product.
class OfferPackManagerTest : public ::testing::Test {
protected:
    OfferPackManagerTest() {
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->TransactionDataList.emplace();
        GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
            if (category == IAPCategory::Gold300) return std::nullopt;
            const bool starter = category != IAPCategory::RemoveAds;
            return testing::CatalogueEntry(category, "product_" + std::to_string(static_cast<int>(category)),
                                           starter ? IAPProductType::StarterPack : IAPProductType::RemoveAds);
        };
        // The handlers are kept in members because the destructor needs the same ones to
        // unsubscribe. They capture this, so a handler left in the static delegates would be
        // called on a dead fixture.
        opened = MulticastDelegate<IAPCategory>::Handler::Closure(
            [this](IAPCategory c) { openedPacks.push_back(c); });
        GameEventBus::OnOfferPackOpened += opened;
        closed = MulticastDelegate<>::Handler::Closure([this] { ++closedCount; });
        GameEventBus::OnOfferPackClosed += closed;
        // The starter pack's popup is the real component, since the tests call its close and
        // purchase methods.
        catalogue->Add(LayerType::PopupStarterPack, [](engine::GameObject& object, LayerType) -> LayerBase* {
            return object.AddComponent<UIPopupStarterPack>();
        });
        catalogue->Add(LayerType::PopupConfirmLayer, [](engine::GameObject& object, LayerType type) {
            return AddLayerOfType(object, type);
        });
        root = engine::GameObject::Create("root");
        states = root->AddComponent<GameStateManager>();
        // The packs are for the main menu, so the state has to be set before the manager is asked
        // for valid ones.
        states->SetGameState(GameState::MainMenu);
        layers = root->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        offers = root->AddComponent<OfferPackManager>();
        offers->offerPackSO = std::make_shared<OfferPackSO>();
        layers->ShowMainMenuLayer();
        host.Step(3);
    }
    ~OfferPackManagerTest() override {
        GameEventBus::OnOfferPackOpened -= opened;
        GameEventBus::OnOfferPackClosed -= closed;
        GameEventBus::GetIAPProductByCategory = {};
        DataManager::PlayerData.reset();
    }

    // Appends to the packs already there; a test that wants a new list clears it first. Each pack
    // is for the menu from level 1, with one display and a 1440-minute timer.
    void Packs(std::vector<std::pair<IAPCategory, int>> categoryAndPriority) {
        for (auto [category, priority] : categoryAndPriority) {
            OfferPackData pack;
            pack.iapCategory = category;
            pack.condition = OfferPackCondition(AppearPlaceType::MainMenu, 1, 1, 1440);
            pack.Priority = priority;
            offers->offerPackSO->offerPacks.push_back(pack);
        }
    }
    // The popup once it is shown on top and the queue is idle; null when that does not happen.
    UIPopupStarterPack* ShownPopup() {
        // Both conditions matter: a group can be the last one while the queue is still working,
        // and an idle queue may have no popup on top. The cast gives the test the popup's own
        // methods and is null if another component sits there.
        const bool shown = host.StepUntil(
            [this] {
                return !layers->IsShowing() &&
                       layers->GetLastGroupShowingLayerTypes().contains(LayerType::PopupStarterPack);
            },
            kOfferFrames);
        return shown ? dynamic_cast<UIPopupStarterPack*>(layers->GetLayerBase(LayerType::PopupStarterPack))
                     : nullptr;
    }
    // Closes the popup on top, then lets its close reach the sequence.
    void CloseTop() {
        layers->CloseLastLayerGroup();
        host.Step(3);
    }
    static int DisplayCount(IAPCategory category) {
        // A pack without a record reads as zero, so the tests can ask about packs that were passed
        // over.
        const PackAppearanceData* record = DataManager::GetPackAppearanceDataInfo(category);
        return record == nullptr ? 0 : record->DisplayCount;
    }

    engine::TestHost host;
    std::shared_ptr<testing::CountingLayerCatalogue> catalogue =
        std::make_shared<testing::CountingLayerCatalogue>(std::vector<LayerType>{
            LayerType::MainMenuLayer, LayerType::PopupRatingLayer, LayerType::PopupDailyGift});
    engine::GameObject* root = nullptr;
    GameStateManager* states = nullptr;
    LayerManager* layers = nullptr;
    OfferPackManager* offers = nullptr;
    MulticastDelegate<IAPCategory>::Handler opened;
    MulticastDelegate<>::Handler closed;
    std::vector<IAPCategory> openedPacks;
    // Counts ended sequences, not closed popups: it stays 0 between two packs of one sequence.
    int closedCount = 0;
};

TEST_F(OfferPackManagerTest, PacksShowByPriorityEachAfterThePreviousClosedAndOnceInTheManagersLife) {
    // Priorities 5, 1 and 3 give the order HelperPack, DeluxeStarterPack, StarterPack.
    Packs({{IAPCategory::StarterPack, 5}, {IAPCategory::HelperPack, 1}, {IAPCategory::DeluxeStarterPack, 3}});
    offers->ShowOfferPack(false);
    ASSERT_NE(ShownPopup(), nullptr);
    EXPECT_EQ(openedPacks, std::vector<IAPCategory>{IAPCategory::HelperPack});
    // HelperPack is the pack on screen here, yet it is the starter pack's record that must already
    // exist.
    ASSERT_NE(DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack), nullptr)
        << "the first pack shown starts the starter pack's timer";
    EXPECT_EQ(*DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack)->CooldownStartTime,
              "2026-01-01 00:00:00");

    offers->ShowOfferPack(false);
    host.Step(3);
    EXPECT_EQ(openedPacks.size(), 1u) << "a second call while a popup is up starts no second sequence";

    CloseTop();
    ASSERT_NE(ShownPopup(), nullptr);
    EXPECT_EQ(openedPacks,
              (std::vector<IAPCategory>{IAPCategory::HelperPack, IAPCategory::DeluxeStarterPack}));
    EXPECT_EQ(closedCount, 0);
    CloseTop();
    ASSERT_NE(ShownPopup(), nullptr);
    CloseTop();
    EXPECT_EQ(openedPacks, (std::vector<IAPCategory>{IAPCategory::HelperPack, IAPCategory::DeluxeStarterPack,
                                                     IAPCategory::StarterPack}));
    EXPECT_EQ(closedCount, 1);
    for (IAPCategory category :
         {IAPCategory::StarterPack, IAPCategory::HelperPack, IAPCategory::DeluxeStarterPack})
        EXPECT_EQ(DisplayCount(category), 1) << static_cast<int>(category);

    // No frame runs between this call and the check, so the end has to be announced inside the
    // call itself.
    offers->ShowOfferPack(false);
    EXPECT_EQ(closedCount, 2) << "every pack was taken: the sequence ends at once";
    EXPECT_EQ(openedPacks.size(), 3u);
}

TEST_F(OfferPackManagerTest, PacksWithoutAProductOrAPopupArePassedOverAndTheSequenceStillEnds) {
    // The two packs that cannot show come first, so the starter pack is reached only if the
    // sequence steps past both.
    Packs({{IAPCategory::Gold300, 1}, {IAPCategory::RemoveAds, 2}, {IAPCategory::StarterPack, 3}});
    offers->ShowOfferPack(false);
    ASSERT_NE(ShownPopup(), nullptr);
    EXPECT_EQ(openedPacks, std::vector<IAPCategory>{IAPCategory::StarterPack});
    EXPECT_EQ(DisplayCount(IAPCategory::Gold300), 0);
    EXPECT_EQ(DisplayCount(IAPCategory::RemoveAds), 0) << "a pack that showed nothing is not counted";
    CloseTop();
    EXPECT_EQ(closedCount, 1);

    // Only packs that cannot show: the sequence ends at once, without a popup.
    offers->shownOfferPacks.clear();
    // RemoveAds and Gold300 come again below, so the remembered packs and the list are both
    // emptied; otherwise the sequence could end because they were taken, not because they cannot
    // show.
    offers->offerPackSO->offerPacks.clear();
    offers->offerPackSO->OnValidate();
    Packs({{IAPCategory::RemoveAds, 1}, {IAPCategory::Gold300, 2}});
    offers->ShowOfferPack(true);
    EXPECT_EQ(closedCount, 2);
    EXPECT_EQ(ShownPopup(), nullptr);
}

TEST_F(OfferPackManagerTest, TheMenusOfferCheckEndsOnceTheSequenceEnds) {
    // popups is how many the test has to close before the chain can go on; with 0 the sequence
    // must announce its end by itself.
    struct Case {
        const char* name;
        std::vector<std::pair<IAPCategory, int>> packs;
        int popups;
    };
    const Case cases[] = {{"a starter pack", {{IAPCategory::StarterPack, 1}}, 1},
                          {"a pack that is not a starter pack", {{IAPCategory::RemoveAds, 1}}, 0},
                          {"a pack without a product", {{IAPCategory::Gold300, 1}}, 0}};
    EntryCheckLinks& links = EntryCheckLinks::Get();
    // The menu's check reaches the offers through these links, so the test connects them to the
    // fixture's manager.
    links.HasValidOfferPacks = [this] { return !offers->GetValidOfferPacks().empty(); };
    links.ShowOfferPack = [this] { offers->ShowOfferPack(false); };
    auto* events = root->AddComponent<UIEventManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        offers->offerPackSO->offerPacks.clear();
        offers->offerPackSO->OnValidate();
        offers->shownOfferPacks.clear();
        Packs(c.packs);
        // New checks for each case, so plays starts at 0 and the last comparison is about this
        // case alone.
        auto* offerCheck = root->AddComponent<CheckShowOfferLayer>();
        auto* after = root->AddComponent<AfterOffersCheck>();
        host.Step();
        events->gameEvents = {offerCheck, after};
        events->CheckRequireAndStart(true);
        for (int popup = 0; popup < c.popups; ++popup) {
            ASSERT_NE(ShownPopup(), nullptr);
            CloseTop();
        }
        host.Step(3);
        // If the sequence did not announce its end, the offer check would keep waiting and plays
        // would stay 0.
        EXPECT_EQ(after->plays, 1);
    }
}

TEST_F(OfferPackManagerTest, ClosingOnTheLastChanceAsksFirstAndTheConfirmDismissesIt) {
    Packs({{IAPCategory::StarterPack, 1}});
    // The first showing counts the display and starts the timer; without it there could be no last
    // chance later.
    offers->ShowOfferPack(false);
    UIPopupStarterPack* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    // The day runs: the popup closes at once.
    popup->OnClosePopup();
    host.Step(3);
    EXPECT_EQ(closedCount, 1);

    // The full 1440 minutes: display count 1 has reached the limit of 1, the timer is over and
    // nothing was dismissed, which makes it the last chance.
    host.clock().Advance(std::chrono::minutes(1440));
    ASSERT_TRUE(offers->IsShowLastTime(IAPCategory::StarterPack));
    // Shown through the layer manager, because the offers' manager has already taken this pack and
    // would not show it again.
    layers->ShowPopupStarterPack({});
    popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    // The same call as before, but now it brings up the confirm popup and leaves the starter
    // popup's fate to the answer.
    popup->OnClosePopup();
    host.StepUntil([this] { return !layers->IsShowing(); }, kOfferFrames);
    auto* confirm = dynamic_cast<UIPopupConfirmLayer*>(layers->GetLayerBase(LayerType::PopupConfirmLayer));
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(layers->GetLastGroupShowingLayerTypes().contains(LayerType::PopupConfirmLayer));
    ASSERT_TRUE(confirm->data().has_value());
    EXPECT_EQ(confirm->data()->TitleTerm, "ui_popup_notify_title");
    EXPECT_EQ(confirm->data()->ContentTerm, "ui_popup_noti_last_chance");
    // Asking alone must not use up the last chance; the flag is set by the OK button below.
    EXPECT_FALSE(DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack)->IsIgnoredLastTime);
    // OK sets the flag and closes both the confirm popup and the starter popup beneath it.
    confirm->OnOkButtonClick();
    host.Step(5);
    EXPECT_TRUE(DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack)->IsIgnoredLastTime);
    EXPECT_FALSE(layers->GetShowingLayerTypes().contains(LayerType::PopupStarterPack));
    EXPECT_FALSE(layers->GetShowingLayerTypes().contains(LayerType::PopupConfirmLayer));
    EXPECT_EQ(layers->ShowingGroupCount(), 1) << "only the menu is left";
    EXPECT_FALSE(offers->CanShowPackBundle(IAPCategory::StarterPack)) << "shown, run out and dismissed";
}

TEST_F(OfferPackManagerTest, APurchaseClosesThePopupsOwnGroupOnceAndNeverAnotherOnTop) {
    Packs({{IAPCategory::StarterPack, 1}});
    // Builds four groups from the bottom up: menu, rating, starter pack, daily gift.
    layers->ShowPopupRatingLayer();
    layers->ShowPopupStarterPack({});
    UIPopupStarterPack* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    layers->ShowPopupDailyGift();
    host.StepUntil([this] { return !layers->IsShowing(); }, kOfferFrames);
    ASSERT_EQ(layers->ShowingGroupCount(), 4);
    // The daily gift is on top, so the completed purchase must close nothing; closing the last
    // group blindly would take the daily gift away.
    popup->ActionRewardIAPComplete();
    host.Step(3);
    EXPECT_EQ(layers->ShowingGroupCount(), 4) << "the group on top is not the popup's to close";
    // Closing the daily gift leaves three groups with the starter pack on top, and the second
    // completion takes that to two. The rating group under it shows that only one group was
    // closed.
    CloseTop();
    popup->ActionRewardIAPComplete();
    host.Step(3);
    EXPECT_EQ(layers->ShowingGroupCount(), 2) << "one close: the popup's own group";
    EXPECT_FALSE(layers->GetShowingLayerTypes().contains(LayerType::PopupStarterPack));
    EXPECT_TRUE(layers->GetShowingLayerTypes().contains(LayerType::PopupRatingLayer));
}

}  // namespace
}  // namespace game
