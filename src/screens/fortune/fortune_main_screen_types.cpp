/*
 * Ties each main Fortune screen component to the name that templates use for it. The strings must
 * match the templates exactly, so renaming a class does not mean its string can change too.
 */
#include "screens/fortune/fortune_main_screen_types.h"

#include "engine/content/component_types.h"
#include "screens/fortune/ui_fortune_layer.h"
#include "screens/fortune/ui_fortune_milestone_item.h"
#include "screens/fortune/ui_fortune_panels.h"
#include "screens/fortune/ui_fortune_wheel_view.h"

namespace game {

void RegisterFortuneMainScreenTypes(engine::ComponentTypes& types) {
    types.Register<UIEquipmentFortuneLayer>("UIEquipmentFortuneLayer");
    types.Register<UIPetFortuneLayer>("UIPetFortuneLayer");
    types.Register<UIFortuneWheelView>("UIFortuneWheelView");
    types.Register<UIFortunePanels>("UIFortunePanels");
    types.Register<UIFortuneMilestoneItem>("UIFortuneMilestoneItem");
}

}  // namespace game
