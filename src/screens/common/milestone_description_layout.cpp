/*
 * Decides which milestone descriptions stay visible when markers crowd together. PlateOf works out
 * each plate's left and right edges in one shared space, and SpreadMilestoneDescriptions sorts
 * them and sweeps from the left, comparing each with the last plate kept.
 */
#include "screens/common/milestone_description_layout.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"

namespace game {
namespace {

struct DescriptionPlate {
    engine::GameObject* node = nullptr;
    float left = 0;
    float right = 0;
};

// The plate of a marker whose description is shown, with its extent along the track in the markers'
// parent space (the markers share their anchors, so their anchored positions compare).
std::optional<DescriptionPlate> PlateOf(engine::RectTransform& marker) {
    // Inactive nodes are searched too, since a plate hidden by an earlier layout must be found
    // again to be shown.
    for (engine::Text* text : marker.gameObject()->GetComponentsInChildren<engine::Text>(true)) {
        if (text->gameObject()->name() != kMilestoneDescriptionNodeName) continue;
        if (!text->gameObject()->activeSelf()) return std::nullopt;
        engine::Transform* parent = text->transform()->parent();
        auto* plate =
            parent != nullptr ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        // With the text directly under the marker, hiding its parent would hide the marker itself.
        if (plate == nullptr || plate == &marker) return std::nullopt;
        const engine::Rect markerRect = marker.rect();
        const float anchorX = markerRect.x + plate->anchorMin().x * markerRect.width;
        const float width = plate->rect().width;
        // For a marker at 300 with anchorX 0 and an 80-wide plate at offset 0 with pivot 0.5, left
        // is 260 and right 340.
        const float left =
            marker.anchoredPosition().x + anchorX + plate->anchoredPosition().x - plate->pivot().x * width;
        return DescriptionPlate{plate->gameObject(), left, left + width};
    }
    return std::nullopt;
}

}  // namespace

void SpreadMilestoneDescriptions(std::span<const engine::Ref<engine::RectTransform>> markers) {
    std::vector<DescriptionPlate> plates;
    for (const engine::Ref<engine::RectTransform>& marker : markers) {
        if (!marker || !marker->gameObject()->activeSelf()) continue;
        if (std::optional<DescriptionPlate> plate = PlateOf(*marker.Get())) plates.push_back(*plate);
    }
    std::stable_sort(plates.begin(), plates.end(),
                     [](const DescriptionPlate& a, const DescriptionPlate& b) { return a.left < b.left; });
    std::optional<float> lastRight;
    for (const DescriptionPlate& plate : plates) {
        // Touching is allowed: after a right edge of 340, a plate starting at 340 shows and one at
        // 339 hides. A hidden plate leaves lastRight alone, so it takes no room from the next.
        const bool room = !lastRight || plate.left >= *lastRight;
        if (plate.node->activeSelf() != room) plate.node->SetActive(room);
        if (room) lastRight = plate.right;
    }
}

}  // namespace game
