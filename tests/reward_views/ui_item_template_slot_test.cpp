/*
 * Tests the slot reel of a reward view: how many views it shows, where the winner stands, and how
 * the spin runs and stops. The fixture adds a viewport, a content rect and a reel view prefab to
 * the scene's view and switches it to the slot type. A test then hands over candidates and a
 * winner, steps frames, and reads the content's y position, which grows from 0 to the landing
 * position. Quantities serve as tags, so a view's label tells which reward it got.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/vertical_layout_group.h"
#include "reward_view_scene.h"
#include "reward_views/ui_item_template.h"

namespace game::testing {
namespace {

// A slot view whose reel shows views 100 tall (spacing 8, padding 12) in a viewport 300 tall. Candidate i
// has quantity 100 + i, the winner 999. With the winner at index 20 the reel lands at
// 12 + 20 × 108 - (300 - 100) / 2 = 2072.
class SlotReelTest : public ::testing::Test {
protected:
    SlotReelTest() {
        UIItemTemplate& view = *scene_.view;
        engine::GameObject* port = RewardViewScene::Child(view.objrewardslot.Get(), "port");
        port->GetComponent<engine::RectTransform>()->SetSizeDelta({200, 300});
        content_ = RewardViewScene::Child(port, "content")->GetComponent<engine::RectTransform>();
        view.slotScrollRect = port->AddComponent<engine::ScrollRect>();
        view.slotScrollRect->SetContent(content_);
        view.slotContent = content_;
        UIItemTemplate* reelView = RewardViewScene::MakeView("reel view");
        // The prefab itself stays out of sight, so the reel has to activate the copies it makes
        // from it.
        reelView->gameObject()->SetActive(false);
        view.slotItemPrefab = reelView;
        view.SetTemplateType(TemplateType::Slot);
    }

    static RewardList Candidates(int count) {
        RewardList rewards;
        for (int i = 0; i < count; ++i)
            rewards.push_back(std::make_shared<RewardItem>(RewardItem{RewardType::Gem, 0, 100 + i}));
        return rewards;
    }

    float ReelY() const { return content_->anchoredPosition().y; }

    // At 2072 the viewport covers 2072 to 2372 and the winner 2172 to 2272, which leaves 100 free
    // above and below it.
    static constexpr float kLanding = 2072;
    RewardViewScene scene_;
    engine::RectTransform* content_ = nullptr;
    const RewardItem winner_{RewardType::Gem, 0, 999};
};

TEST_F(SlotReelTest, ReelLengthAndTheWinnersPlace) {
    struct Case {
        int candidates;
        int views;
        int winnerIndex;
    };
    // In both lengths three views follow the winner: 24 - 4 = 20 and 35 - 4 = 31. The third case
    // repeats the first after the longer reel, so 11 of the 35 views must be hidden again.
    for (const Case c : {Case{3, 24, 20}, Case{30, 35, 31}, Case{3, 24, 20}}) {
        UIItemTemplate& view = *scene_.view;
        const RewardList candidates = Candidates(c.candidates);
        view.SetupSlotData(candidates, &winner_, scene_.table.get());
        // An assertion, because the loop below indexes that many views.
        ASSERT_EQ(view.ReelLength(), c.views) << c.candidates;
        EXPECT_EQ(view.WinnerIndex(), c.winnerIndex);
        for (int i = 0; i < c.views; ++i) {
            // The candidates repeat in order and the winner replaces one without shifting the
            // rest. With three candidates, index 19 shows 101, index 20 shows 999 instead of 102,
            // and index 21 shows 100.
            const std::string expected = i == c.winnerIndex ? "999" : std::to_string(100 + i % c.candidates);
            UIItemTemplate* shown = view.SlotViews()[static_cast<size_t>(i)].Get();
            EXPECT_EQ(shown->quantityText->text(), expected) << i;
            EXPECT_TRUE(shown->gameObject()->activeSelf());
            EXPECT_EQ(shown->transform()->parent(), content_->transform());
        }
        // Views of a longer earlier reel are kept, hidden.
        for (size_t i = static_cast<size_t>(c.views); i < view.SlotViews().size(); ++i)
            EXPECT_FALSE(view.SlotViews()[i]->gameObject()->activeSelf()) << i;
        EXPECT_TRUE(view.objrewardslot->activeSelf());
        EXPECT_FALSE(view.objrewardthuong->activeSelf());
    }
    // Had each setup made its own views, there would be 24 + 35 + 24 = 83.
    EXPECT_EQ(scene_.view->SlotViews().size(), 35u) << "reel views are reused";
}

TEST_F(SlotReelTest, TheSpinLandsAfterItsDurationOfUnscaledTime) {
    // The second pass stops scaled time entirely, and the spin must take just as long.
    for (const float timeScale : {1.f, 0.f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        UIItemTemplate& view = *scene_.view;
        // False in the first pass and true in the second, so the check after landing sees both
        // settings. During the spin the scroll rect is disabled in either case.
        view.allowManualSlotScroll = timeScale == 0;
        view.SetupSlotData(Candidates(3), &winner_, scene_.table.get());
        ASSERT_TRUE(view.IsSpinning());
        EXPECT_FALSE(view.slotScrollRect->enabled());

        scene_.host.Step(61);  // the first frame starts the spin; one second later it is half-way
        EXPECT_NEAR(ReelY(), kLanding / 2, 1);
        EXPECT_TRUE(view.IsSpinning());
        int frames = 61;
        // The cap of 300 frames ends the loop if the spin never lands; the frame checks then fail
        // instead of the test hanging.
        while (view.IsSpinning() && frames < 300) {
            scene_.host.Step();
            ++frames;
        }
        // 2 s at 60 frames a second, after the first frame; a frame more for rounding of the sum.
        EXPECT_GE(frames, 121);
        // One starting frame plus 2 × 60 gives 121, and the rounding frame makes 122.
        EXPECT_LE(frames, 122);
        // Much tighter than the half-way check: the reel must stop on the computed position, not
        // merely close to it.
        EXPECT_FLOAT_EQ(ReelY(), kLanding);
        EXPECT_EQ(view.slotScrollRect->enabled(), view.allowManualSlotScroll);
    }
}

// A real layout group places the views here, so the test can measure where the winner ends up on
// the screen instead of trusting the content's offset alone.
TEST_F(SlotReelTest, OverALayoutGroupTheWinnerLandsInTheMiddleOfTheViewport) {
    content_->SetAnchorMin({0, 1});
    content_->SetAnchorMax({1, 1});
    // With the pivot on the top edge, y = 0 shows the start of the reel and a growing y moves the
    // content up.
    content_->SetPivot({0.5f, 1});
    auto* group = content_->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->SetPadding({0, 0, 12, 12});
    group->SetSpacing(8);
    // The views keep their own height of 100. If the group set or stretched it, the step of 108
    // from view to view would no longer hold.
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    // The content grows to 24 × 100 + 23 × 8 + 2 × 12 = 2608. Less the viewport's 300 that leaves
    // 2308 to scroll, so the landing at 2072 lies within reach.
    content_->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);

    UIItemTemplate& view = *scene_.view;
    view.SetupSlotData(Candidates(3), &winner_, scene_.table.get());
    ASSERT_TRUE(scene_.host.StepUntil([&] { return !view.IsSpinning(); }, 300));
    EXPECT_NEAR(ReelY(), kLanding, 0.5f);
    engine::RectTransform* winner = view.SlotViews()[20]->gameObject()->GetComponent<engine::RectTransform>();
    // Takes the winner's local origin to the screen and back into the viewport's space, where a y
    // of 0 is the middle.
    const auto inPort =
        view.slotScrollRect->viewport()->ScreenPointToLocal(winner->LocalPointToScreen({0, 0}));
    ASSERT_TRUE(inPort.has_value());
    EXPECT_NEAR(inPort->y, 0, 0.5f) << "the port's centre";
}

TEST_F(SlotReelTest, ANewReelOrDisablingStopsTheRunningSpin) {
    UIItemTemplate& view = *scene_.view;
    view.SetupSlotData(Candidates(3), &winner_, scene_.table.get());
    scene_.host.Step(61);
    ASSERT_GT(ReelY(), 0);

    // The second reel lands one second after the first one would have.
    view.SetupSlotData(Candidates(4), &winner_, scene_.table.get());
    scene_.host.Step();
    EXPECT_EQ(ReelY(), 0) << "the new spin starts from the top";
    // The new spin is now 70 / 60 = 1.17 s old, past its middle but not finished. The old one
    // would have reached frame 132 and landed at 121.
    scene_.host.Step(70);
    EXPECT_TRUE(view.IsSpinning()) << "the old spin must not land the new one";
    EXPECT_GT(ReelY(), kLanding / 2);
    EXPECT_LT(ReelY(), kLanding);

    // Disabling ends the spin where it stands: the position must neither jump to the landing nor
    // move in later frames.
    view.gameObject()->SetActive(false);
    EXPECT_FALSE(view.IsSpinning());
    const float stoppedAt = ReelY();
    scene_.host.Step(100);
    EXPECT_EQ(ReelY(), stoppedAt);
    EXPECT_FALSE(view.slotScrollRect->enabled());
}

TEST_F(SlotReelTest, ARewardOnASlotViewReelsItAloneAndMissingPartsStartNothing) {
    UIItemTemplate& view = *scene_.view;
    // The single reward serves as winner and as the only candidate, so every view of the reel
    // shows 999.
    view.SetupData(&winner_, scene_.table.get(), true);
    ASSERT_EQ(view.ReelLength(), 24);
    for (const auto& shown : view.SlotViews()) EXPECT_EQ(shown->quantityText->text(), "999");
    EXPECT_TRUE(view.objFirstBonus->activeSelf()) << "the markers follow the flag";
    EXPECT_FALSE(view.SlotViews()[0]->objFirstBonus->activeSelf()) << "reel views have no first bonus";

    // Thirty candidates would need 35 views. Without a prefab no spin may run and the 24 existing
    // views must stay as they are in number.
    view.slotItemPrefab = nullptr;
    view.SetupSlotData(Candidates(30), &winner_, scene_.table.get());
    EXPECT_FALSE(view.IsSpinning());
    EXPECT_EQ(view.SlotViews().size(), 24u);
}

TEST_F(SlotReelTest, AViewDestroyedMidSpinIsLeftAlone) {
    // A Ref turns false once its object is gone, so the last line can ask without reading the
    // destroyed view. The raw scene_.view must not be used after the destruction.
    const engine::Ref<UIItemTemplate> view = scene_.view;
    view->SetupSlotData(Candidates(3), &winner_, scene_.table.get());
    scene_.host.Step(10);
    engine::Destroy(view->gameObject());
    // 10 + 200 frames reach past frame 121, where the spin would have landed.
    scene_.host.Step(200);  // under the address sanitizer: nothing touches the destroyed view
    EXPECT_FALSE(view);
}

}  // namespace
}  // namespace game::testing
