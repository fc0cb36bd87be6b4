#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_event.h"

namespace game {

// Shows its heart object and raises TurnOffHeart on its first frame and on each off-heart event (of which
// it is the one handler while it lives). Main thread only.
class OffHeartListener : public engine::Behaviour {
public:
    engine::ObjectLink<engine::GameObject> heart;
    // Hooks the scene binds; TurnOnHeart is never raised.
    engine::UIEvent<> TurnOnHeart;
    engine::UIEvent<> TurnOffHeart;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("heart", self.heart);
    }

    void UpdateOffHeartListen();

    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override { heart.Remap(clones); }
};

// Tags the scene objects that belong to energy packs; no data, no behaviour.
class HeartRelativePack : public engine::Behaviour {};

}  // namespace game
