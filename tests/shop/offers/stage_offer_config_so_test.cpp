/*
 * Checks how the stage offer list becomes lookups by stage: which entry wins, what an entry
 * without an offer still gives, and when the lookup map is built.
 */
#include "shop/offers/stage_offer_config_so.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using StageEntry = StageOfferConfigSO::StageOfferEntry;

TEST(StageOfferConfigSOTest, TheLaterEntryOfAStageWinsAndACategoryOfNoneKeepsOnlyItsPicture) {
    StageOfferConfigSO config;
    // Category and picture are merged separately: stage 10 ends with its second entry's category
    // and its first entry's picture.
    config.StageOfferList = {StageEntry{10, IAPCategory::StageOffer2, "first"},
                             StageEntry{10, IAPCategory::StageOffer5, ""},
                             StageEntry{4, IAPCategory::None, "picture"}};
    EXPECT_EQ(config.GetCategory(10), IAPCategory::StageOffer5);
    EXPECT_EQ(config.GetBackground(10), "first") << "an entry without a picture leaves the earlier one";
    EXPECT_FALSE(config.HasOffer(4));
    EXPECT_EQ(config.GetBackground(4), "picture");
    EXPECT_FALSE(config.HasOffer(7));
    EXPECT_EQ(config.GetBackground(7), std::nullopt);
}

TEST(StageOfferConfigSOTest, AnEmptyMapIsBuiltAgainAtEachUseAFilledOneIsKept) {
    StageOfferConfigSO config;
    EXPECT_FALSE(config.HasOffer(1));
    config.StageOfferList.push_back(StageEntry{1, IAPCategory::StageOffer, "UI/Menu/DailyGift"});
    EXPECT_EQ(config.GetCategory(1), IAPCategory::StageOffer) << "the empty map was built again";
    // The map already holds stage 1, so this reaches only the list. Entries must be in the list
    // before the first lookup that finds one.
    config.StageOfferList.push_back(StageEntry{2, IAPCategory::StageOffer1, ""});
    EXPECT_FALSE(config.HasOffer(2)) << "a filled map stays as it was built";
    EXPECT_EQ(config.CategoryByStage().size(), 1u);
}

}  // namespace
}  // namespace game
