#pragma once

#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

// One keyed effect on a boss's model. Links are paths under the boss's root, resolved by the boss.
struct BossVfxBinding {
    // Empty: ignored.
    std::string key;
    // Missing: ignored.
    engine::ObjectLink<engine::GameObject> vfx;
    // Candidate bone names, tried in order; the first found becomes the effect's parent.
    std::vector<std::string> mountBones;
    engine::Vector3 mountLocalPosition{0.0f};
    engine::Vector3 mountLocalEulerAngles{0.0f};

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("key", self.key);
        v.Member("vfx", self.vfx);
        v.Member("mountBones", self.mountBones);
        v.Member("mountLocalPosition", self.mountLocalPosition);
        v.Member("mountLocalEulerAngles", self.mountLocalEulerAngles);
    }
};

// One keyed socket: a node of the model from which effects and hits start.
struct BossSocketBinding {
    std::string key;
    engine::ObjectLink<engine::Transform> socket;
    // With no socket: the bone of this name is the socket.
    std::string boneName;
    bool mirrored = false;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("key", self.key);
        v.Member("socket", self.socket);
        v.Member("boneName", self.boneName);
        v.Member("mirrored", self.mirrored);
    }
};

struct BossSocket {
    engine::Transform* Transform = nullptr;
    bool Mirrored = false;
};

}  // namespace game
