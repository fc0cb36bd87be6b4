#pragma once

#include <cstdint>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace game {

// The pet card pass as the pet-card popup shows it: the active look while the pass runs, with its whole
// days left (a started day counts), else the offer look. Every reference is optional.
class PetCardVisual : public engine::Behaviour {
public:
    static constexpr int64_t kSecondsPerDay = 86400;

    engine::ObjectLink<engine::GameObject> activeNode;
    engine::ObjectLink<engine::GameObject> inactiveNode;
    engine::ObjectLink<engine::Text> daysLeftText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("activeNode", self.activeNode);
        v.Member("inactiveNode", self.inactiveNode);
        v.Member("daysLeftText", self.daysLeftText);
    }

    // Reads the pass from the save and redraws.
    void UpdateVisual();
    // Days left of the pet card at now (seconds), 0 when it is not running or there is no save.
    static int DaysLeft(int64_t now);

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
