#include "run/collision/cell_directory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <utility>

namespace game {
namespace {

// The same walk of adds and finds through a box that fits the dense room and through one that does not.
TEST(CellDirectoryTest, DenseAndHashedDirectoriesGiveTheSamePlaces) {
    struct Case {
        const char* what;
        size_t denseRoom;
    };
    for (const Case& c : {Case{"dense", 4096}, Case{"hashed", 16}}) {
        SCOPED_TRACE(c.what);
        CellDirectory directory;
        directory.Reserve(c.denseRoom, 256);
        const CellBox box{-20, 19, -5, 30};
        std::mt19937 random(7);
        std::uniform_int_distribution<int> anyX(box.minX - 3, box.maxX + 3);
        std::uniform_int_distribution<int> anyZ(box.minZ - 3, box.maxZ + 3);
        for (int build = 0; build < 3; ++build) {
            directory.Reset(box);
            std::map<std::pair<int, int>, uint32_t> expected;
            for (int step = 0; step < 400; ++step) {
                const int x = anyX(random);
                const int z = anyZ(random);
                const auto known = expected.find({x, z});
                if (!box.Contains(x, z) || step % 3 == 0) {
                    EXPECT_EQ(directory.Find(x, z),
                              known == expected.end() ? CellDirectory::kMissing : known->second);
                    continue;
                }
                const auto next = static_cast<uint32_t>(expected.size());
                const auto [place, added] = directory.FindOrAdd(x, z, next);
                EXPECT_EQ(added, known == expected.end());
                EXPECT_EQ(place, added ? next : known->second);
                expected.try_emplace({x, z}, place);
            }
            EXPECT_EQ(directory.Count(), expected.size());
        }
    }
}

TEST(CellDirectoryTest, AResetForgetsAndARaisedReserveKeepsWhatWasFiled) {
    CellDirectory directory;
    directory.Reserve(16, 16);
    directory.Reset({0, 3, 0, 3});
    (void)directory.FindOrAdd(2, 1, 0);
    (void)directory.FindOrAdd(3, 3, 1);
    directory.Reserve(1024, 64);
    EXPECT_EQ(directory.Find(2, 1), 0u);
    EXPECT_EQ(directory.Find(3, 3), 1u);
    EXPECT_EQ(directory.Find(1, 2), CellDirectory::kMissing);

    directory.Reset({0, 3, 0, 3});
    EXPECT_EQ(directory.Count(), 0u);
    EXPECT_EQ(directory.Find(2, 1), CellDirectory::kMissing);
    EXPECT_EQ(directory.FindOrAdd(2, 1, 5), (std::pair<uint32_t, bool>{5, true}));

    // An empty build finds nothing anywhere.
    directory.Reset({});
    EXPECT_EQ(directory.Find(0, 0), CellDirectory::kMissing);
}

}  // namespace
}  // namespace game
