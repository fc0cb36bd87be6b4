#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace game {

struct RemotePlayerSummary;

// One save's card of the account popup: where the save lives, its stage and its gems. Every reference is
// optional.
struct AccountCardView {
    engine::ObjectLink<engine::GameObject> root;
    engine::ObjectLink<engine::Text> sourceText;
    engine::ObjectLink<engine::Text> levelText;
    engine::ObjectLink<engine::Text> gemText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("root", self.root);
        v.Member("sourceText", self.sourceText);
        v.Member("levelText", self.levelText);
        v.Member("gemText", self.gemText);
    }

    // The card shows only with a summary: the source, "Stage {0}" of its level and "Gem: {0}" of its gems.
    void Set(const std::string& source, const RemotePlayerSummary* summary);
    void Remap(const engine::CloneMap& clones);
};

}  // namespace game
