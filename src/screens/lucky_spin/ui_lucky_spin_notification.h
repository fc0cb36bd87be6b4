#pragma once

#include <cstdint>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace game {

// What a Lucky Spin badge watches.
enum class LuckySpinNotificationType : int32_t {
    // A session quest can be claimed.
    Quest = 0,
    // A daily free token claim is left (the shop's free-then-ad button).
    RewardedAd = 1,
};

// A red dot the layout places on a Lucky Spin button; on while the event runs and its kind holds.
// Redraws while enabled on every Lucky Spin data change, and when the main screen opens. Main thread only.
class UILuckySpinNotification : public engine::Behaviour {
public:
    LuckySpinNotificationType notificationType = LuckySpinNotificationType::Quest;
    engine::ObjectLink<engine::GameObject> notification;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("notificationType", self.notificationType);
        v.Member("notification", self.notification);
    }

    // Switches the dot only when its state differs.
    void Refresh();
    // The kind's rule over the running service; false while the event is off.
    static bool Evaluate(LuckySpinNotificationType type);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override {
        engine::Behaviour::OnCloned(clones);
        notification.Remap(clones);
    }
};

}  // namespace game
