#include "data/records/carnival_records.h"

#include <gtest/gtest.h>

#include "data/records/record_codec.h"

namespace game {
namespace {

// A summary reward keeps type, item and quantity; an equipment item comes back of the default rarity.
TEST(CarnivalRecordsTest, ASummaryRewardDropsTheRarity) {
    const CarnivalRewardSave saved(RewardItem{RewardType::Equipment, 1003, 2, RarityType::Legendary});
    EXPECT_EQ(saved, (CarnivalRewardSave{12, 1003, 2}));
    const auto decoded = Decode<CarnivalRewardSave>(Encode(saved));
    ASSERT_TRUE(decoded.Ok());
    EXPECT_EQ(decoded.record->ToRewardItem(),
              (RewardItem{RewardType::Equipment, 1003, 2, RarityType::Common}));
}

}  // namespace
}  // namespace game
