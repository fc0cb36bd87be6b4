/*
 * Ties each Fortune quest component to its template name, separately from the main screens. Both
 * registrations must run before templates using either set are loaded, and the strings must match
 * exactly.
 */
#include "screens/fortune/fortune_quest_screen_types.h"

#include "engine/content/component_types.h"
#include "screens/fortune/ui_fortune_quest_item.h"
#include "screens/fortune/ui_fortune_quest_layer.h"
#include "screens/fortune/ui_fortune_quest_notification.h"

namespace game {

void RegisterFortuneQuestScreenTypes(engine::ComponentTypes& types) {
    types.Register<UIEquipmentFortuneQuestLayer>("UIEquipmentFortuneQuestLayer");
    types.Register<UIPetFortuneQuestLayer>("UIPetFortuneQuestLayer");
    types.Register<UIFortuneQuestItem>("UIFortuneQuestItem");
    types.Register<UIFortuneQuestNotification>("UIFortuneQuestNotification");
}

}  // namespace game
