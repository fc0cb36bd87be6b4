#include "core/slot_map.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace game {
namespace {

// '+x' inserts x, '-x' erases x; the result is the iteration order.
struct SlotCase {
    std::vector<std::string> operations;
    std::string order;
    friend void PrintTo(const SlotCase& c, std::ostream* os) { *os << "order " << c.order; }
};

class SlotMapOrderTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotMapOrderTest, IteratesBySlotReusingTheLatestFreedFirst) {
    SlotMap<char, int> map;
    for (const std::string& op : GetParam().operations) {
        if (op[0] == '+') map.Insert(op[1], 0);
        if (op[0] == '-') map.Erase(op[1]);
    }
    std::string order;
    for (const auto& entry : map) order += entry.first;
    EXPECT_EQ(order, GetParam().order);
    EXPECT_EQ(map.Size(), order.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotMapOrderTest,
    ::testing::Values(SlotCase{{"+a", "+b", "+c"}, "abc"}, SlotCase{{"+a", "+b", "+c", "-b", "+d"}, "adc"},
                      // Two holes: the later hole (d) fills first, then the earlier (b).
                      SlotCase{{"+a", "+b", "+c", "+d", "+e", "-b", "-d", "+x", "+y"}, "aycxe"},
                      SlotCase{{"+a", "-a", "+b", "+c"}, "bc"}, SlotCase{{"+a", "+a", "-z"}, "a"},
                      // Removing the last entry leaves a hole too.
                      SlotCase{{"+a", "+b", "-b", "+c", "+d"}, "acd"}));

}  // namespace
}  // namespace game
