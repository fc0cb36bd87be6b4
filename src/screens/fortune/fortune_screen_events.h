#pragma once

#include "core/game_event_bus.h"

namespace game {

// Subscribes (listen) or unsubscribes a Fortune screen: Refresh on every Fortune data change, Changed when
// the running wheel changes and Ended when a wheel ends.
template <auto Refresh, auto Changed, auto Ended, class Screen>
void ListenToFortuneEvents(Screen* screen, bool listen) {
    const auto changed = engine::Action::Bind<Refresh>(screen);
    const auto fortuneChanged = engine::Delegate<FortuneType>::Bind<Changed>(screen);
    const auto ended = engine::Delegate<FortuneType>::Bind<Ended>(screen);
    if (listen) {
        GameEventBus::OnFortuneDataChanged += changed;
        GameEventBus::OnFortuneChanged += fortuneChanged;
        GameEventBus::OnFortuneEnded += ended;
    } else {
        GameEventBus::OnFortuneDataChanged -= changed;
        GameEventBus::OnFortuneChanged -= fortuneChanged;
        GameEventBus::OnFortuneEnded -= ended;
    }
}

}  // namespace game
