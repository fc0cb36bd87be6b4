/*
 * Builds small draw lists out of squares and checks how DrawList groups and sorts them, and that
 * refilling a list allocates no memory. Each list goes through the same cycle: Clear, then
 * SetState ahead of the shapes it applies to, then Finish, after which the commands are read.
 */
#include "frontend/draw_list.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "run/collision/thread_allocation_count.h"

namespace frontend {
namespace {

const engine::Color32 kRed{255, 0, 0, 255};

// A square is cut into two triangles, so it adds 6 indices. The x tells the squares apart in the
// results.
void AddSquare(DrawList& list, float x) {
    const std::array<engine::Vector2, 4> square{engine::Vector2{x, 0}, {x, 10}, {x + 10, 10}, {x + 10, 0}};
    list.AddConvexPolygon(square, kRed);
}

TEST(DrawListTest, RunsOfOneStateShareACommandAndCommandsDrawByLayerOrderThenAddition) {
    DrawList list;
    list.Clear({100, 100});
    list.SetState({DrawLayer::Ui, 0}, kNoTexture, std::nullopt);
    AddSquare(list, 0);
    list.SetState({DrawLayer::Ui, 0}, kNoTexture, std::nullopt);  // the same: the run goes on
    AddSquare(list, 10);
    list.SetState({DrawLayer::ArenaBodies, 5}, kNoTexture, std::nullopt);
    AddSquare(list, 20);
    list.SetState({DrawLayer::ArenaBodies, -5}, kNoTexture, std::nullopt);
    AddSquare(list, 30);
    list.SetState({DrawLayer::Ui, 0}, kNoTexture, engine::Rect{0, 0, 5, 5});  // a clip starts a new run
    AddSquare(list, 40);
    // Nothing is drawn in this state, so it leaves no command and does not split the clipped run:
    // the squares at 40 and 50 share one command of 12 indices.
    list.SetState({DrawLayer::Background, 0}, 7, std::nullopt);
    list.SetState({DrawLayer::Ui, 0}, kNoTexture, engine::Rect{0, 0, 5, 5});  // a state never drawn with
    AddSquare(list, 50);
    list.Finish();

    struct Expected {
        DrawLayer layer;
        int32_t order;
        uint32_t indexCount;
        float firstX;
    };
    // The two Ui commands have equal keys, so the unclipped one comes first because it was added
    // first.
    const std::vector<Expected> expected{{DrawLayer::ArenaBodies, -5, 6, 30},
                                         {DrawLayer::ArenaBodies, 5, 6, 20},
                                         {DrawLayer::Ui, 0, 12, 0},
                                         {DrawLayer::Ui, 0, 12, 40}};
    ASSERT_EQ(list.commands().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const DrawCommand& command = list.commands()[i];
        EXPECT_EQ(command.key.layer, expected[i].layer) << i;
        EXPECT_EQ(command.key.order, expected[i].order) << i;
        EXPECT_EQ(command.indexCount, expected[i].indexCount) << i;
        EXPECT_EQ(list.vertices()[list.indices()[command.firstIndex]].position.x, expected[i].firstX) << i;
    }
    EXPECT_EQ(list.commands()[3].clip, (engine::Rect{0, 0, 5, 5}));
}

TEST(DrawListTest, ASteadyFrameAllocatesNothingOnceItsSizeHasBeenSeen) {
    DrawList list;
    const auto frame = [&list] {
        list.Clear({100, 100});
        for (int i = 0; i < 200; ++i) {
            // Orders run from 200 down to 1, so no two squares share a command and Finish has to
            // reverse them all.
            list.SetState({DrawLayer::ArenaBodies, 200 - i}, kNoTexture, std::nullopt);
            AddSquare(list, static_cast<float>(i));
        }
        list.Finish();
    };
    // The first frame may allocate while the list grows; only the second is measured.
    frame();
    const long long before = game::testing_support::ThreadAllocationCount();
    frame();
    EXPECT_EQ(game::testing_support::ThreadAllocationCount() - before, 0);
    EXPECT_EQ(list.commands().size(), 200u);
    EXPECT_EQ(list.commands().front().key.order, 1);
}

}  // namespace
}  // namespace frontend
