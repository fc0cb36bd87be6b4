/*
 * Checks how SpreadMilestoneDescriptions shows or hides the description plates of markers that
 * share a track. AddMarker builds each marker with its plate and text and appends it to markers_,
 * the list both calls work on. The test reads each plate's own active flag, then moves one marker
 * and spreads again, so the second call has to bring back a plate that the first one hid.
 */
#include "screens/common/milestone_description_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {
namespace {

// Markers 56 wide on one track, each with a 100-wide description plate centred below it.
class MilestoneDescriptionLayoutTest : public ::testing::Test {
protected:
    engine::RectTransform* AddMarker(float x, bool described = true) {
        engine::GameObject* marker = engine::GameObject::Create("marker");
        marker->transform()->SetParent(track_->transform(), false);
        auto* rect = marker->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({56, 56});
        rect->SetAnchoredPosition({x, 0});
        engine::GameObject* plate = engine::GameObject::Create("Description");
        plate->transform()->SetParent(marker->transform(), false);
        auto* plateRect = plate->AddComponent<engine::RectTransform>();
        plateRect->SetAnchorMin({0.5f, 0});
        plateRect->SetAnchorMax({0.5f, 0});
        // With its top centre pinned to the marker's bottom centre, the plate of a marker at x
        // spans x - 50 to x + 50.
        plateRect->SetPivot({0.5f, 1});
        plateRect->SetSizeDelta({100, 60});
        engine::GameObject* text = engine::GameObject::Create(kMilestoneDescriptionNodeName);
        text->transform()->SetParent(plate->transform(), false);
        text->AddComponent<engine::RectTransform>();
        text->AddComponent<engine::Text>();
        // Without a description both text and plate start inactive, and the spread must leave that
        // plate hidden.
        text->SetActive(described);
        plate->SetActive(described);
        markers_.emplace_back(rect);
        return rect;
    }

    // Child 0 is the plate because AddMarker parents nothing else directly to the marker.
    static bool PlateShown(engine::RectTransform* marker) {
        return marker->transform()->GetChild(0)->gameObject()->activeSelf();
    }

    engine::TestHost host_;
    engine::GameObject* track_ = engine::GameObject::Create("track");
    std::vector<engine::Ref<engine::RectTransform>> markers_;
};

TEST_F(MilestoneDescriptionLayoutTest, APlateThatWouldOverlapTheLastShownIsHiddenUntilThereIsRoom) {
    // The described plates span -50 to 50, -20 to 80 and 70 to 170. The third overlaps only the
    // hidden second one, so it shows only if it is measured against the last shown plate.
    engine::RectTransform* nearest = AddMarker(0);
    engine::RectTransform* crowded = AddMarker(30);
    engine::RectTransform* apart = AddMarker(120);
    engine::RectTransform* undescribed = AddMarker(140, false);
    SpreadMilestoneDescriptions(markers_);
    EXPECT_TRUE(PlateShown(nearest));
    EXPECT_FALSE(PlateShown(crowded)) << "its plate would cover half of the first one's";
    EXPECT_TRUE(PlateShown(apart)) << "clear of the first one";
    EXPECT_FALSE(PlateShown(undescribed)) << "a marker without a description stays without one";
    EXPECT_TRUE(crowded->gameObject()->activeSelf()) << "the marker itself stays";

    // The plate now spans -250 to -150, clear of the others, while its marker is still second in
    // markers_.
    crowded->SetAnchoredPosition({-200, 0});  // the track's scale changed
    SpreadMilestoneDescriptions(markers_);
    EXPECT_TRUE(PlateShown(crowded));
    EXPECT_TRUE(PlateShown(nearest)) << "the markers are walked by position, not by order";
    EXPECT_TRUE(PlateShown(apart));
}

}  // namespace
}  // namespace game
