#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/transform.h"

namespace game {

// The named sockets of a hero model (skill effects attach to them by id) and, in the subclasses, the
// weapon references one logic family needs. Everything is set on the hero's template.
class HeroRefsBase : public engine::Behaviour {
public:
    struct Socket {
        std::string Id;
        engine::Ref<engine::Transform> Transform;
        // Content names the socket's object by its path of child names from the refs' own object ("" for
        // that object); a copy finds its own socket when it wakes.
        std::string path;

        template <class V, class Self>
        static void Describe(V& v, Self& self) {
            v.Member("Id", self.Id);
            v.Member("path", self.path);
        }
    };

    std::vector<Socket> sockets;

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;

    // The first socket of that id; nullptr for an empty id or none matching.
    engine::Transform* GetSocket(std::string_view socketId) const;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("sockets", self.sockets);
    }
};

}  // namespace game
