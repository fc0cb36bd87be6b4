#pragma once

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace game {

struct PetBonusDefinition;

// One row of a pet's level-gated effects: the level that unlocks it, its text, a lock below that level.
class PetEffectInfoView final : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Text> levelUnlock;
    engine::ObjectLink<engine::Text> effectText;
    engine::ObjectLink<engine::GameObject> iconLock;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("levelUnlock", self.levelUnlock);
        v.Member("effectText", self.effectText);
        v.Member("iconLock", self.iconLock);
    }

    void Bind(const PetBonusDefinition& bonus, int petLevel);

    void OnCloned(const engine::CloneMap& clones) override {
        levelUnlock.Remap(clones);
        effectText.Remap(clones);
        iconLock.Remap(clones);
    }
};

}  // namespace game
