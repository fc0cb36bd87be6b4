/*
 * Grants a stack of two items and checks both results: the balance kept in the context, and the
 * one report that reaches the shared ResourceEarned hook, which is swapped for a recorder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_manager_links.h"
#include "data/reward_grant_context.h"
#include "data/reward_grant_logic.h"

namespace game {
namespace {

TEST(EquipmentGrantLogicTest, AGrantCountsTheItemsAndReportsThemAsEarnedEquipment) {
    std::vector<std::string> reports;
    DataManagerLinks& links = DataManagerLinks::Get();
    const auto saved = links.ResourceEarned;
    links.ResourceEarned = [&reports](const std::string& type, const std::string& name, int amount,
                                      int balance, const std::string& source, const std::string& placement,
                                      const std::string& detail) {
        reports.push_back(type + " " + name + " " + std::to_string(amount) + " " + std::to_string(balance) +
                          " " + source + " " + placement + " " + detail);
    };
    RewardGrantContext context("chest", "shop", "", 5);
    EquipmentGrantLogic logic;
    logic.Grant(RewardItem{RewardType::Equipment, 1003, 2, RarityType::Rare}, context);
    // The hook outlives the test and the recorder refers to a local, so the saved one has to go
    // back.
    links.ResourceEarned = saved;

    // 5 to start with plus 2 granted; the report carries this new balance too.
    EXPECT_EQ(context.EquipmentBalance(), 7);
    EXPECT_EQ(reports, (std::vector<std::string>{"equipment equipment 2 7 chest shop 1003:Rare"}));
}

}  // namespace
}  // namespace game
