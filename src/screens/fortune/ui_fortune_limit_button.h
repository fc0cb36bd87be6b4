#pragma once

#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace engine {
class Transform;
}

namespace game {

// A look-alike of a shop button shown in its place once a limit is reached: while shown it hides the real
// button (its source) and mirrors the source's child objects and labels, so a countdown on the source
// runs on the copy too. The two hierarchies must have the same shape. Main thread only.
class UIFortuneLimitButton final : public engine::Behaviour {
public:
    engine::ObjectLink<engine::GameObject> source;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("source", self.source);
    }

    // The source shows exactly when not limited, this button when limited (then synced).
    void SetLimited(bool limited);
    // Copies the source's children's active flags and labels (rich text, sprite sheet, text) onto this
    // button's children at the same places; nothing without a source, while hidden, or when the shapes
    // differ.
    void Sync();
    // The root and all its descendants, inactive ones included, in hierarchy order, into the list.
    static void Collect(engine::Transform* root, std::vector<engine::Transform*>& into);

    void OnCloned(const engine::CloneMap& clones) override { source.Remap(clones); }

private:
    std::vector<engine::Transform*> sourceTransforms_;
    std::vector<engine::Transform*> ownTransforms_;
};

}  // namespace game
