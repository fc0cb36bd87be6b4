#pragma once

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace game {

// A marker of the shop shown only to accounts flagged as native, set at each show of the shop after a
// close. Main thread only.
class VIPElement : public engine::Behaviour {
public:
    engine::ObjectLink<engine::GameObject> vipObject;
    // Left as the layout has it.
    engine::ObjectLink<engine::Text> testFlightTxt;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("vipObject", self.vipObject);
        v.Member("testFlightTxt", self.testFlightTxt);
    }

    // The marker is active exactly when a player record exists and is flagged native.
    void OnShowShop();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
