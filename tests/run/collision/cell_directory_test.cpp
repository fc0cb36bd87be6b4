/*
 * Checks that a cell directory numbers grid cells the same way whether or not the box given to
 * Reset fits the room given to Reserve. A random walk of adds and lookups is mirrored in a
 * std::map, which predicts the places, the new cells and the count. A second test pins what a
 * larger Reserve keeps and what a Reset drops. The counter for the next place belongs to the
 * caller, who thereby chooses where the numbering starts.
 */
#include "run/collision/cell_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace game {
namespace {

// The places of one cell, the cell added when new.
uint32_t AddCell(CellDirectory& directory, int x, int z, uint32_t& next) {
    // The box covers one cell, so one place is reported; kMissing would remain if none were.
    uint32_t found = CellDirectory::kMissing;
    directory.FindOrAddEach(
        {x, x, z, z}, next, [](uint32_t) {}, [&found](uint32_t place) { found = place; });
    return found;
}

// The same walk of adds of small boxes and finds through a box that fits the dense room and through one
// that does not: places in the order of the box (x outer, z inner), new cells numbered as they are met.
TEST(CellDirectoryTest, DenseAndHashedDirectoriesGiveTheSamePlaces) {
    struct Case {
        const char* what;
        size_t denseRoom;
    };
    for (const Case& c : {Case{"dense", 4096}, Case{"hashed", 16}}) {
        SCOPED_TRACE(c.what);
        CellDirectory directory;
        directory.Reserve(c.denseRoom, 256);
        // The box has 40 by 36 cells, 1440 in all: it fits a room of 4096 but not one of 16.
        const CellBox box{-20, 19, -5, 30};
        std::mt19937 random(7);
        // Coordinates reach three cells past each edge, so lookups outside the box are tried too.
        std::uniform_int_distribution<int> anyX(box.minX - 3, box.maxX + 3);
        std::uniform_int_distribution<int> anyZ(box.minZ - 3, box.maxZ + 3);
        std::uniform_int_distribution<int> anyExtent(0, 2);
        // Later builds reuse the same directory, so cells left over from an earlier one would show
        // up as wrong places.
        for (int build = 0; build < 3; ++build) {
            directory.Reset(box);
            std::map<std::pair<int, int>, uint32_t> expected;
            uint32_t next = 0;
            for (int step = 0; step < 400; ++step) {
                const int x = anyX(random);
                const int z = anyZ(random);
                if (!box.Contains(x, z) || step % 3 == 0) {
                    const auto known = expected.find({x, z});
                    EXPECT_EQ(directory.Find(x, z),
                              known == expected.end() ? CellDirectory::kMissing : known->second);
                    continue;
                }
                // Adds must stay inside the box given to Reset: x = 18 with an extent of 2 is cut
                // to 18..19.
                const CellBox added{x, std::min(x + anyExtent(random), box.maxX), z,
                                    std::min(z + anyExtent(random), box.maxZ)};
                std::vector<uint32_t> expectedPlaces;
                std::vector<uint32_t> expectedNew;
                for (int cellX = added.minX; cellX <= added.maxX; ++cellX) {
                    for (int cellZ = added.minZ; cellZ <= added.maxZ; ++cellZ) {
                        // The size is taken before the insertion, so the first new cell gets 0; a
                        // known cell keeps its place.
                        const auto [known, isNew] =
                            expected.try_emplace({cellX, cellZ}, static_cast<uint32_t>(expected.size()));
                        if (isNew) expectedNew.push_back(known->second);
                        expectedPlaces.push_back(known->second);
                    }
                }
                std::vector<uint32_t> places;
                std::vector<uint32_t> made;
                directory.FindOrAddEach(
                    added, next, [&made](uint32_t place) { made.push_back(place); },
                    [&places](uint32_t place) { places.push_back(place); });
                EXPECT_EQ(places, expectedPlaces);
                EXPECT_EQ(made, expectedNew);
                EXPECT_EQ(next, expected.size());
            }
            EXPECT_EQ(directory.Count(), expected.size());
        }
    }
}

TEST(CellDirectoryTest, AResetForgetsAndARaisedReserveKeepsWhatWasFiled) {
    CellDirectory directory;
    directory.Reserve(16, 16);
    directory.Reset({0, 3, 0, 3});
    uint32_t next = 0;
    (void)AddCell(directory, 2, 1, next);
    (void)AddCell(directory, 3, 3, next);
    // The room grows in the middle of a build, after two cells were filed.
    directory.Reserve(1024, 64);
    EXPECT_EQ(directory.Find(2, 1), 0u);
    EXPECT_EQ(directory.Find(3, 3), 1u);
    EXPECT_EQ(directory.Find(1, 2), CellDirectory::kMissing);

    directory.Reset({0, 3, 0, 3});
    EXPECT_EQ(directory.Count(), 0u);
    EXPECT_EQ(directory.Find(2, 1), CellDirectory::kMissing);
    // Numbering need not start at zero: the new cell takes 5 and the counter moves on to 6.
    next = 5;
    EXPECT_EQ(AddCell(directory, 2, 1, next), 5u);
    EXPECT_EQ(next, 6u);

    // An empty build finds nothing anywhere.
    directory.Reset({});
    EXPECT_EQ(directory.Find(0, 0), CellDirectory::kMissing);
}

}  // namespace
}  // namespace game
