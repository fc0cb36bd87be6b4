#pragma once

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game {

class UISkillUpgradeItem;
class UIStatUpgradeItem;

// One card slot of the offer popup: the slot's object (shown or hidden), the card's rectangle that the
// animations move and scale, where the card rests in its parent, and the slot's two card views (one of
// them shows, never both). Every reference is optional.
struct CardSlotItem {
    engine::Ref<engine::GameObject> slotRoot;
    engine::Ref<engine::RectTransform> slotRectTransform;
    engine::Vector2 targetAnchoredPosition{0.0f};
    engine::Ref<UIStatUpgradeItem> statUpgradeView;
    engine::Ref<UISkillUpgradeItem> skillUpgradeView;
};

}  // namespace game
