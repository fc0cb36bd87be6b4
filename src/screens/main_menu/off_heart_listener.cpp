/*
 * Runs the off-heart update once at start, then installs it as the bus's handler until
 * destruction.
 */
#include "screens/main_menu/off_heart_listener.h"

#include "core/game_event_bus.h"

namespace game {

void OffHeartListener::Start() {
    UpdateOffHeartListen();
    // Assignment, not +=, replaces whatever handler was there before.
    GameEventBus::UpdateOffHeartListen = engine::Action::Bind<&OffHeartListener::UpdateOffHeartListen>(this);
}

void OffHeartListener::OnDestroy() {
    GameEventBus::UpdateOffHeartListen -= engine::Action::Bind<&OffHeartListener::UpdateOffHeartListen>(this);
}

void OffHeartListener::UpdateOffHeartListen() {
    // Raised before the activation below, so heart ends up active even if a bound hook hides it.
    TurnOffHeart.Invoke();
    if (heart) heart->SetActive(true);
}

}  // namespace game
