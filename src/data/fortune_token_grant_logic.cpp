/*
 * Tells the event bus's listeners that fortune data has changed.
 */
#include "data/fortune_token_grant_logic.h"

#include "core/game_event_bus.h"

namespace game {

void FortuneTokenGrantLogicBase::NotifyChanged() {
    GameEventBus::OnFortuneDataChanged.Invoke();
}

}  // namespace game
