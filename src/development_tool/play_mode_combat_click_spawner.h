#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_raycaster.h"

namespace game {

// While switched on, a click (or a tap) on the arena of a running stage places one enemy of EnemyId on the
// ground under the pointer: the main camera's ray through the pointer, cut with the horizontal plane
// through the hero. A press over a control of the interface, or off the screen, spawns nothing. Main
// thread only.
class PlayModeCombatClickSpawner final : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "PlayModeCombatClickSpawner";

    static inline int EnemyId = 0;
    // What the last click did; empty since the last switch.
    static const std::string& LastMessage() { return lastMessage_; }
    static bool IsEnabled() { return static_cast<bool>(instance_); }
    // On makes the spawner in an object surviving scene changes; off destroys it. Nothing when unchanged.
    static void SetEnabled(bool enabled);

    static void ResetOnPlay();

    void Update() override;
    void OnDestroy() override;

private:
    void HandleClick(engine::Vector2 screenPoint);
    bool IsOverControl(engine::Vector2 screenPoint);

    static inline engine::Ref<PlayModeCombatClickSpawner> instance_;
    static inline std::string lastMessage_;
    std::vector<engine::RaycastResult> hits_;
};

}  // namespace game
