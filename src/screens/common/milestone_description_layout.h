#pragma once

#include <span>

#include "engine/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

// The text node inside a milestone marker that holds its description.
inline constexpr const char* kMilestoneDescriptionNodeName = "DesTxt";

// Keeps milestone descriptions readable where markers crowd on a track. Walking the markers from the left,
// a description plate (the parent of the marker's description text) that would overlap the last plate
// shown is hidden and its marker stays; it shows again once a later layout leaves it room. Markers whose
// description text is hidden (no description) are left as they are.
void SpreadMilestoneDescriptions(std::span<const engine::Ref<engine::RectTransform>> markers);

}  // namespace game
