#pragma once

namespace engine {
class ComponentTypes;
}  // namespace engine

namespace game {

// Lets object templates carry a "Volume": {"priority": p, "RadialFogVolume": {fog fields}}. The kinds a
// content volume holds are shared by every copy of its template, as one profile.
void RegisterVolumeComponentType(engine::ComponentTypes& types);

}  // namespace game
