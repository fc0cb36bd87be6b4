#pragma once

#include "core/fortune_type.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace game {

// A red dot the layout places where a Fortune wheel's quests are reached: on while that wheel runs and one
// of its quests can be claimed. Redraws while enabled on every Fortune data change and change of wheel.
// Main thread only.
class UIFortuneQuestNotification : public engine::Behaviour {
public:
    FortuneType fortuneType = FortuneType::Equipment;
    engine::ObjectLink<engine::GameObject> notification;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("fortuneType", self.fortuneType);
        v.Member("notification", self.notification);
    }

    // Switches the dot only when its state differs.
    void Refresh();
    // The wheel runs and has a claimable quest.
    static bool Evaluate(FortuneType type);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override {
        engine::Behaviour::OnCloned(clones);
        notification.Remap(clones);
    }

private:
    void OnFortuneChanged(FortuneType type);
};

}  // namespace game
