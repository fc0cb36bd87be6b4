/*
 * Resolves named sockets: Awake turns paths into transforms, OnCloned remaps those already
 * resolved, and GetSocket searches by id. A socket that has only a path yields nullptr until Awake
 * has run.
 */
#include "hero/logic/hero_refs_base.h"

#include "engine/platform/log.h"

namespace game {

void HeroRefsBase::Awake() {
    for (Socket& socket : sockets) {
        // A transform that is already set takes precedence over the path.
        if (socket.Transform) continue;
        socket.Transform = socket.path.empty() ? transform() : transform()->Find(socket.path);
        if (!socket.Transform)
            engine::Log::Warning("HeroRefsBase: socket '{}' names no object at '{}'", socket.Id, socket.path);
    }
}

void HeroRefsBase::OnCloned(const engine::CloneMap& clones) {
    for (Socket& socket : sockets) socket.Transform = clones.Remap(socket.Transform);
}

engine::Transform* HeroRefsBase::GetSocket(std::string_view socketId) const {
    if (socketId.empty()) return nullptr;
    for (const Socket& socket : sockets) {
        if (socket.Id == socketId) return socket.Transform.Get();
    }
    return nullptr;
}

}  // namespace game
