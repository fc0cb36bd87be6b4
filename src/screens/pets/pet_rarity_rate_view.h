#pragma once

#include "core/rarity_type.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace game {

class PetDatabaseSO;

// One line of the summon screen's rate panel: a rarity's name and its chance at a summon level. Main
// thread only.
class PetRarityRateView : public engine::Behaviour {
public:
    RarityType rarity = RarityType::Common;
    engine::ObjectLink<engine::Text> nameRarity;
    engine::ObjectLink<engine::Text> value;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("rarity", self.rarity);
        v.Member("nameRarity", self.nameRarity);
        v.Member("value", self.value);
    }

    // The name is the rarity visual's localised name, else the rarity's enum name; the chance "{0:0.##}%"
    // of the level's weight, or "—" when the level has no rate of six weights.
    void Bind(const PetDatabaseSO& database, int summonLevel);

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
