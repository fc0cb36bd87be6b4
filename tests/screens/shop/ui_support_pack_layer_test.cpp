// The support-pack carousel: which cards it offers, where its pages sit, how a drag turns them and how the
// cards fade.
#include "screens/shop/ui_support_pack_layer.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/math.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "screens/shop/shop_row_fixture.h"
#include "shop/offers/offer_pack_manager.h"

namespace game::testing {
namespace {

// The two tab states are told apart by the image's colour alone, as neither has a sprite name.
const engine::Vector4 kTabDark{0.2f, 0.2f, 0.2f, 1.0f};
const engine::Vector4 kTabLit{1.0f, 1.0f, 0.0f, 1.0f};
// As wide as a card, so a centred card fills the view.
constexpr float kViewportWidth = 720.0f;

// A carousel with the default sizes over a 720-wide viewport, card templates for the starter pack (hidden
// once it or the remove-ads bundle is bought) and the helper pack (never hidden by purchase), and a tab
// template whose states 0 and 1 are kTabDark and kTabLit. Nothing is shown until Open.
class UISupportPackLayerTest : public ShopRowFixture {
protected:
    UISupportPackLayerTest() {
        AddProduct(IAPCategory::StarterPack, "starter.1");
        AddProduct(IAPCategory::StarterPackRemoveAds, "starter.2");
        AddProduct(IAPCategory::HelperPack, "helper.1");
        templates = engine::GameObject::Create("templates");
        // The templates hang under an inactive object, so they aren't active in the scene
        // themselves; just the copies made from them are.
        templates->SetActive(false);
        config->supportPacks = {{IAPCategory::StarterPack,
                                 CardTemplate(IAPCategory::StarterPack, {IAPCategory::StarterPackRemoveAds})},
                                {IAPCategory::HelperPack, CardTemplate(IAPCategory::HelperPack, {})}};

        engine::GameObject* object = engine::GameObject::Create("support");
        layer = object->AddComponent<UISupportPackLayer>();
        layer->supportPackConfig = config;
        engine::GameObject* viewport = engine::GameObject::Create("viewport");
        viewport->SetParent(object, false);
        viewport->AddComponent<engine::RectTransform>()->SetSizeDelta({kViewportWidth, 560});
        auto* view = viewport->AddComponent<engine::ScrollRect>();
        // Without inertia the view stays where a test puts it until the layer's own snap moves it.
        view->SetVertical(false);
        view->SetInertia(false);
        engine::GameObject* contentObject = engine::GameObject::Create("content");
        contentObject->SetParent(viewport, false);
        content = contentObject->AddComponent<engine::RectTransform>();
        // The content is anchored and pivoted at the viewport's left edge, so at scroll position 0
        // the first card is in view.
        content->SetAnchorMin({0.0f, 0.5f});
        content->SetAnchorMax({0.0f, 0.5f});
        content->SetPivot({0.0f, 0.5f});
        view->SetContent(content);
        layer->scrollRect = view;
        layer->supportPackContainer = content->transform();
        engine::GameObject* tabs = engine::GameObject::Create("tabs");
        tabs->SetParent(object, false);
        layer->tabContainer = tabs->transform();
        engine::GameObject* tab = engine::GameObject::Create("tab");
        // The template is switched off before it gets a parent, and the layer switches on the
        // copies that belong to offered cards.
        tab->SetActive(false);
        tab->SetParent(object, false);
        auto* handle = tab->AddComponent<ImageStateHandle>();
        handle->image = tab->AddComponent<engine::Image>();
        handle->imageStateDataList = {{.Index = 0, .Sprite = "", .Color = kTabDark},
                                      {.Index = 1, .Sprite = "", .Color = kTabLit}};
        layer->tabElement = handle;
    }

    // The required list names further products that must be bought, besides the card's own, before
    // the card drops out. An empty list means that purchases alone don't hide it.
    engine::ObjectLink<SupportPackBase> CardTemplate(IAPCategory category,
                                                     std::vector<IAPCategory> required) {
        engine::GameObject* object = engine::GameObject::Create("card");
        object->SetParent(templates, false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 560});
        auto* card = object->AddComponent<SupportPackBase>();
        card->category = category;
        card->productRequired = std::move(required);
        card->canvasGroup = object->AddComponent<engine::CanvasGroup>();
        engine::ObjectLink<SupportPackBase> link;
        link = card;
        return link;
    }

    // Sets the carousel up for the packs and shows it; the content is as wide as the layout makes it for
    // that many cards (theirs and a viewport's width).
    void Open(std::vector<IAPCategory> packs, int laidOutCards) {
        // Two cards give 2 * 740 - 20 + 720 = 2180. Less the viewport's 720 this leaves 1460 to
        // scroll, so the second page lies at 740 / 1460. The width is set by hand from the number
        // of cards that will be offered, so a wrong laidOutCards puts the pages in the wrong
        // places.
        content->SetSizeDelta({740.0f * static_cast<float>(laidOutCards) - 20.0f + kViewportWidth, 560});
        layer->InitData(SupportPackLayerData{std::move(packs)});
        layer->ShowLayerAsync();
    }
    void OpenBoth() { Open({IAPCategory::StarterPack, IAPCategory::HelperPack}, 2); }
    // Past the half second after the show in which input is ignored.
    void WaitOutTheShow() { host.Step(40); }
    // The press and the release fall in separate frames so that the layer sees both. A negative dx
    // is a drag to the left, which turns forward. The pointer doesn't move in between, so the
    // distance is known at the release only.
    void Drag(float dx) {
        engine::UIInput::PointerDown({300, 500});
        host.Step();
        engine::UIInput::PointerUp({300 + dx, 500});
        host.Step();
    }
    // The snap's 0.3 s and a little.
    void Settle() { host.Step(30); }

    float Scroll() const { return layer->scrollRect->horizontalNormalizedPosition(); }
    // The lookup throws if no card was ever made for the category.
    SupportPackBase* Card(IAPCategory category) const {
        return layer->supportPackInstances.at(category).Get();
    }
    // The colours come in page order, and on the way each offered card is checked to have its tab
    // switched on.
    std::vector<engine::Vector4> ActiveTabColours() const {
        std::vector<engine::Vector4> colours;
        for (const engine::Ref<SupportPackBase>& card : layer->activeSupportPacks) {
            EXPECT_TRUE(card->TabElement && card->TabElement->gameObject()->activeSelf());
            colours.push_back(card->TabElement->image->color());
        }
        return colours;
    }

    // The layer shares this object, so a test can change the packs after the layer has been built.
    std::shared_ptr<SupportPackConfigSO> config = std::make_shared<SupportPackConfigSO>();
    engine::GameObject* templates = nullptr;
    UISupportPackLayer* layer = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(UISupportPackLayerTest, TwoCardsSitAtZeroAnd740Over1460WithTheFirstTabLit) {
    OpenBoth();
    ASSERT_EQ(layer->activeSupportPacks.size(), 2u);
    EXPECT_EQ(layer->activeSupportPacks[0].Get(), Card(IAPCategory::StarterPack)) << "the starter pack first";
    ASSERT_EQ(layer->positions().size(), 2u);
    EXPECT_FLOAT_EQ(layer->positions()[0], 0.0f);
    // The last page isn't at 1.0, as one might expect of a normalised position: the scroll range
    // of 1460 also holds the rest of the second card's width.
    EXPECT_FLOAT_EQ(layer->positions()[1], 740.0f / 1460.0f);
    EXPECT_TRUE(layer->scrollRect->enabled());
    EXPECT_TRUE(layer->scrollRect->gameObject()->activeSelf());
    EXPECT_EQ(ActiveTabColours(), (std::vector<engine::Vector4>{kTabLit, kTabDark}));
    EXPECT_FALSE(layer->closed());
}

TEST_F(UISupportPackLayerTest, OneCardTurnsTheScrollOffAndNoneHidesIt) {
    // The starter card drops out only when its own product and the remove-ads bundle are both
    // bought, hence two purchases.
    Buy("starter.1");
    Buy("starter.2");
    Open({IAPCategory::StarterPack, IAPCategory::HelperPack}, 1);
    ASSERT_EQ(layer->activeSupportPacks.size(), 1u) << "the starter pack is bought";
    EXPECT_EQ(layer->activeSupportPacks[0].Get(), Card(IAPCategory::HelperPack));
    EXPECT_EQ(layer->positions(), std::vector<float>{0.0f});
    EXPECT_FALSE(layer->scrollRect->enabled());
    EXPECT_TRUE(layer->scrollRect->gameObject()->activeSelf());
    EXPECT_EQ(ActiveTabColours(), std::vector<engine::Vector4>{kTabLit});
    EXPECT_FALSE(Card(IAPCategory::StarterPack)->gameObject()->activeSelf());
    EXPECT_FALSE(Card(IAPCategory::StarterPack)->TabElement->gameObject()->activeSelf());

    // No template is left after this, and the cache is refreshed so that lookups follow the
    // emptied list. The helper card still appears because its instance was made by the first Open
    // and is looked up by category.
    config->supportPacks.clear();
    config->RefreshCache();
    Open({IAPCategory::StarterPack, IAPCategory::HelperPack}, 0);
    EXPECT_EQ(layer->activeSupportPacks.size(), 1u) << "the helper card made earlier is reused";
    Open({IAPCategory::StarterPack}, 0);
    EXPECT_TRUE(layer->activeSupportPacks.empty());
    EXPECT_TRUE(layer->positions().empty());
    EXPECT_FALSE(layer->scrollRect->gameObject()->activeSelf());
    // With no pages the request is ignored, and the index stays at 0 rather than pointing past the
    // empty list.
    layer->ShowPack(1, true);
    EXPECT_EQ(layer->currentIndex(), 0) << "no page to show";
}

TEST_F(UISupportPackLayerTest, ACategoryWithoutATemplateIsSkippedAndCardsAreMadeOnce) {
    // Takes away the helper's template, the last of the two. Its category then gets neither a page
    // nor an entry among the instances.
    config->supportPacks.pop_back();
    Open({IAPCategory::HelperPack, IAPCategory::StarterPack}, 1);
    ASSERT_EQ(layer->activeSupportPacks.size(), 1u);
    SupportPackBase* starter = Card(IAPCategory::StarterPack);
    EXPECT_FALSE(layer->supportPackInstances.contains(IAPCategory::HelperPack));
    Open({IAPCategory::StarterPack}, 1);
    EXPECT_EQ(Card(IAPCategory::StarterPack), starter);
    // The second Open must reuse the starter card; a new one would leave two children in the
    // container.
    EXPECT_EQ(content->transform()->childCount(), 1);
}

TEST_F(UISupportPackLayerTest, AReleaseUnder20PixelsSnapsToTheNearestPageElseTurnsOnePageWithinTheEnds) {
    struct Case {
        const char* name;
        int startPage;
        // Where the view was left, in pages.
        float leftAt;
        float dx;
        int page;
    };
    // The limit is 20 pixels. At 19 the page nearest to the view decides, whichever way the drag
    // went: a view left at 0.8 pages goes to page 1 and one left at 0.3 to page 0. From 20 on the
    // direction decides, one page at a time from the current one, so even 200 pixels turn a single
    // page, and the ends hold it within 0 and 1.
    for (const Case& c :
         {Case{"19 px left, view near page 1", 0, 0.8f, -19.0f, 1},
          Case{"19 px right, view near page 0", 1, 0.3f, 19.0f, 0},
          Case{"19 px, view on its page", 0, 0.0f, -19.0f, 0},
          Case{"20 px left turns forward", 0, 0.0f, -20.0f, 1},
          Case{"20 px right turns back", 1, 1.0f, 20.0f, 0}, Case{"past the last page", 1, 1.0f, -200.0f, 1},
          Case{"before the first page", 0, 0.0f, 200.0f, 0}}) {
        SCOPED_TRACE(c.name);
        // Each case shows the same layer anew, which starts the period of ignored input again, so
        // each has to wait it out before dragging.
        OpenBoth();
        WaitOutTheShow();
        layer->ShowPack(c.startPage, true);
        // positions()[1] is the length of one page in scroll units, so 0.8 pages become 0.8 * 740
        // / 1460, about 0.405. ShowPack has set the current page before this, and moving the view
        // by hand doesn't change it.
        layer->scrollRect->SetHorizontalNormalizedPosition(c.leftAt * layer->positions()[1]);
        Drag(c.dx);
        Settle();
        EXPECT_EQ(layer->currentIndex(), c.page);
        EXPECT_NEAR(Scroll(), layer->positions()[static_cast<size_t>(c.page)], 1e-4f);
        const std::vector<engine::Vector4> lit = c.page == 0
                                                     ? std::vector<engine::Vector4>{kTabLit, kTabDark}
                                                     : std::vector<engine::Vector4>{kTabDark, kTabLit};
        EXPECT_EQ(ActiveTabColours(), lit);
    }
}

TEST_F(UISupportPackLayerTest, InputIsIgnoredForHalfASecondAfterEachShowAndWhileClosed) {
    OpenBoth();
    // The 25 frames and the two of the drag still lie within the half second. The 30 of Settle
    // then run past it, which is why the second drag works without another wait.
    host.Step(25);
    Drag(-100);
    Settle();
    EXPECT_EQ(layer->currentIndex(), 0) << "within half a second of the show";
    Drag(-100);
    Settle();
    EXPECT_EQ(layer->currentIndex(), 1);

    // Showing alone, without new data, is enough to start the ignored period again; the page stays
    // where it was.
    layer->ShowLayerAsync();
    Drag(100);
    Settle();
    EXPECT_EQ(layer->currentIndex(), 1) << "a new show ignores input again";
    layer->CloseLayerAsync(true);
    EXPECT_TRUE(layer->closed());
    // By now the half second is over, so the drag is ignored because the layer is closed and for
    // no other reason.
    WaitOutTheShow();
    Drag(100);
    Settle();
    EXPECT_EQ(layer->currentIndex(), 1) << "closed";
}

TEST_F(UISupportPackLayerTest, TheCentredCardIsOpaqueAndTouchableTheOtherFadedAndInert) {
    OpenBoth();
    WaitOutTheShow();
    // Forty pixels to the left are past the limit of 20, so the helper card becomes the centred
    // one. The starter card is then 740 away from the centre, far outside the fade range, and sits
    // at the lowest alpha.
    Drag(-40);
    Settle();
    const engine::CanvasGroup* starter = Card(IAPCategory::StarterPack)->CanvasGroup();
    const engine::CanvasGroup* helper = Card(IAPCategory::HelperPack)->CanvasGroup();
    EXPECT_FLOAT_EQ(helper->alpha(), 1.0f);
    EXPECT_TRUE(helper->blocksRaycasts() && helper->interactable());
    EXPECT_FLOAT_EQ(starter->alpha(), UISupportPackLayer::kMinAlpha);
    EXPECT_FALSE(starter->blocksRaycasts() || starter->interactable());

    // Held: the cards follow the content as it moves.
    engine::UIInput::PointerDown({300, 500});
    // The pointer stays down through the next frames, so no snap runs and the fades can only come
    // from the position set by hand.
    host.Step();
    layer->scrollRect->SetHorizontalNormalizedPosition(0.0f);
    host.Step(3);
    EXPECT_FLOAT_EQ(starter->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(helper->alpha(), UISupportPackLayer::kMinAlpha);
    // The input state is shared, so the press is ended before the test is left.
    engine::UIInput::PointerUp({300, 500});
    host.Step();
}

TEST_F(UISupportPackLayerTest, ACardIsOfferedUnlessAllItsProductsAreBoughtOrItsOfferPackForbidsIt) {
    struct Case {
        const char* name;
        IAPCategory category;
        std::vector<std::string> bought;
        bool withOfferPack;
        bool offered;
    };
    // The starter card needs both of its products bought before it goes. The helper card has no
    // required products, so buying it changes nothing until an offer pack of its category exists;
    // the pack then withdraws the bought card but lets an unbought one through.
    for (const Case& c :
         {Case{"starter, nothing bought", IAPCategory::StarterPack, {}, false, true},
          Case{"starter, one of two bought", IAPCategory::StarterPack, {"starter.2"}, false, true},
          Case{"starter, both bought", IAPCategory::StarterPack, {"starter.1", "starter.2"}, false, false},
          Case{"helper bought, no offer pack", IAPCategory::HelperPack, {"helper.1"}, false, true},
          Case{"helper bought, its offer pack", IAPCategory::HelperPack, {"helper.1"}, true, false},
          Case{"helper, its offer pack", IAPCategory::HelperPack, {}, true, true}}) {
        SCOPED_TRACE(c.name);
        // A fresh player record per case, so purchases of the case before don't count.
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->CreateTimeString = c.name;
        for (const std::string& id : c.bought) Buy(id);
        auto* offers = engine::GameObject::Create("offers")->AddComponent<OfferPackManager>();
        offers->offerPackSO = std::make_shared<OfferPackSO>();
        if (c.withOfferPack) {
            OfferPackData pack;
            pack.iapCategory = c.category;
            pack.condition = OfferPackCondition(AppearPlaceType::Both, 0, 0, 1440);
            offers->offerPackSO->offerPacks.push_back(pack);
        }
        // The card is copied from its template directly, not through Open, so CheckShow is tested
        // without the carousel around it.
        auto* card = engine::Instantiate(*config->GetSupportPack(c.category), content->transform());
        card->TabElement =
            engine::Ref<ImageStateHandle>(engine::Instantiate(*layer->tabElement.Get(), nullptr));
        // The tab starts in the opposite state to the expected one, so CheckShow has to switch it
        // for the case to pass.
        card->TabElement->gameObject()->SetActive(!c.offered);
        EXPECT_EQ(card->CheckShow(), c.offered);
        EXPECT_EQ(card->gameObject()->activeSelf(), c.offered);
        EXPECT_EQ(card->TabElement->gameObject()->activeSelf(), c.offered);
        engine::Destroy(offers->gameObject());
        // The frame lets the destruction take effect, so the manager of this case is gone before
        // the next one makes its own.
        host.Step();
    }
}

TEST_F(UISupportPackLayerTest, AlphaIsClampedAndTouchesNeedMoreThanHalfOfItWhileVisible) {
    OpenBoth();
    SupportPackBase* card = Card(IAPCategory::HelperPack);
    struct Case {
        float alpha;
        bool visible;
        float shown;
        bool touchable;
    };
    // An alpha of exactly 0.5 isn't touchable yet, while 0.51 is. Values outside 0 to 1 are
    // clamped, so 1.7 shows as 1 and -1 as 0. An invisible card gets 0 and no touches, even when
    // full alpha is asked for.
    for (const Case& c :
         {Case{0.5f, true, 0.5f, false}, Case{0.51f, true, 0.51f, true}, Case{1.7f, true, 1.0f, true},
          Case{-1.0f, true, 0.0f, false}, Case{1.0f, false, 0.0f, false}}) {
        card->UpdateAlpha(c.alpha, c.visible);
        EXPECT_FLOAT_EQ(card->CanvasGroup()->alpha(), c.shown) << c.alpha << " " << c.visible;
        EXPECT_EQ(card->CanvasGroup()->blocksRaycasts(), c.touchable) << c.alpha << " " << c.visible;
        EXPECT_EQ(card->CanvasGroup()->interactable(), c.touchable) << c.alpha << " " << c.visible;
    }
}

TEST(UISupportPackLayerMathTest, PagePositionsNearestPagesAndFades) {
    // The third argument is the step between pages, gap included, and the fourth is the gap. Page
    // 2 of 3 starts at 2 * 740 = 1480, and the cards take 3 * 740 - 20 = 2200 because the last one
    // has no gap after it.
    EXPECT_FLOAT_EQ(UISupportPackLayer::PagePosition(2, 3, 740, 20), 1480.0f / 2200.0f);
    struct Rounding {
        float page;
        int count;
        int nearest;
    };
    // Halves go to the even page: 0.5 gives 0, while 1.5 and 2.5 both give 2. Results are then
    // kept within the pages, so -0.7 gives 0 and 5 of two pages gives 1.
    for (const Rounding& r :
         {Rounding{0.5f, 2, 0}, Rounding{1.5f, 3, 2}, Rounding{2.5f, 4, 2}, Rounding{0.49f, 2, 0},
          Rounding{0.51f, 2, 1}, Rounding{-0.7f, 2, 0}, Rounding{5.0f, 2, 1}})
        EXPECT_EQ(UISupportPackLayer::NearestPage(r.page, r.count), r.nearest) << r.page << " of " << r.count;
    // The fade follows a smooth curve on the distance's share t of the range, 1 - (3t² - 2t³), and
    // never falls below 0.2. At 72 of 288, t is 0.25 and the alpha 1 - (0.1875 - 0.03125) =
    // 0.84375. At 250 the curve alone would give about 0.05, so the floor applies. The sign of the
    // distance makes no difference.
    struct Fade {
        float distance;
        float alpha;
    };
    // A fade range of 288 (0.4 of a 720-wide viewport).
    for (const Fade& f :
         {Fade{0, 1.0f}, Fade{144, 0.5f}, Fade{-144, 0.5f}, Fade{72, 1.0f - (0.1875f - 0.03125f)},
          Fade{250, 0.2f}, Fade{288, 0.2f}, Fade{1000, 0.2f}})
        EXPECT_NEAR(UISupportPackLayer::CardAlpha(f.distance, 288), f.alpha, 1e-5f) << f.distance;
}

}  // namespace
}  // namespace game::testing
