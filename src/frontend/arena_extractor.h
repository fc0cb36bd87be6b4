#pragma once

#include <vector>

#include "engine/platform/math.h"
#include "engine/render/volume.h"
#include "frontend/camera_projection.h"
#include "frontend/draw_list.h"
#include "frontend/draw_styles.h"
#include "frontend/texture_store.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace game {
class BaseEnemyControl;
class EconomyControl;
class RadialFogVolume;
}  // namespace game

namespace frontend {

// Adds the arena as a camera shows it: the ground in the map's colour, the hero, the live enemies (sized
// by their colliders, bosses larger), the flying projectiles with short trails and the drops on the
// ground, each in its template's colour and shape, nearer bodies over farther ones, the attack telegraphs
// on the ground under them (the timing zone growing inside the danger zone); the live particles of the
// particle systems on active objects as dots facing the screen among the bodies, fading as they age; the
// radial fog of the live volumes over them; the engine's debug lines; the world's labels (floating numbers,
// words over enemies) facing the screen, sized by their distance. It only reads the game's state. Main thread
// only.
class ArenaExtractor {
public:
    // Bosses are drawn this much wider than their colliders.
    static constexpr float kBossScale = 1.5f;
    // A body without a collider.
    static constexpr float kDefaultRadius = 0.5f;
    // Half the side of the ground square around the arena.
    static constexpr float kGroundHalfSize = 40.0f;
    // A projectile's trail covers the way it flew in this time, within the bounds below.
    static constexpr float kTrailSeconds = 0.06f;
    static constexpr float kShortestTrail = 0.3f;
    static constexpr float kLongestTrail = 2.0f;
    // Debug lines are this wide on the screen (its pixels).
    static constexpr float kDebugLineWidth = 4.0f;
    // A drop's body.
    static constexpr float kDropRadius = 0.3f;
    // The fog is drawn as rings, the first this wide and each further one wider by the growth, out to the
    // reach (near the horizon).
    static constexpr float kFogRingStep = 3.0f;
    static constexpr float kFogRingGrowth = 1.25f;
    static constexpr float kFogReach = 400.0f;
    // A particle's dot: the side of its square, in world units.
    static constexpr float kParticleSize = 0.4f;
    // Labels smaller than this on the screen (pixels a line) are left out.
    static constexpr float kSmallestLabel = 3.0f;

    // The styles and textures must outlive the extractor.
    ArenaExtractor(const DrawStyles& styles, TextureStore& textures) : styles_(styles), textures_(textures) {}

    // Nothing for a missing camera or one that is not active and enabled.
    void Extract(const engine::Camera* camera, DrawList& list);

    // The camera the run's camera control drives; nullptr without one.
    static const engine::Camera* MainCamera();

private:
    void AddGround(const CameraProjection& projection, DrawList& list);
    void AddHero(const CameraProjection& projection, DrawList& list);
    void AddEnemies(const CameraProjection& projection, DrawList& list);
    void AddProjectiles(const CameraProjection& projection, DrawList& list);
    void AddDrops(const CameraProjection& projection, DrawList& list);
    void AddParticles(const CameraProjection& projection, DrawList& list);
    void AddTelegraphs(const CameraProjection& projection, DrawList& list);
    void AddFog(const CameraProjection& projection, DrawList& list);
    void AddLabels(const CameraProjection& projection, DrawList& list);
    // The engine's debug lines showing now: among the bodies by depth, or over them without a depth test.
    static void AddDebugLines(const CameraProjection& projection, DrawList& list);
    // A body's shape flat on the ground around its feet, ordered by its distance to the camera.
    void AddBody(const CameraProjection& projection, engine::Vector3 feet, float radius,
                 const DrawStyle& style, DrawList& list);
    // The style of the nearest object from the system's up that has a particle style, else the default.
    const DrawStyle& ParticleStyleOf(const engine::ParticleSystem& system) const;
    void AddTrail(const CameraProjection& projection, engine::Vector3 head, engine::Vector3 direction,
                  float length, float width, engine::Color32 color, DrawList& list);

    const DrawStyles& styles_;
    TextureStore& textures_;
    // Whether the labels' characters were drawn into the font's atlas (once, before any label's quads).
    bool labelGlyphsReady_ = false;
    std::vector<game::BaseEnemyControl*> enemies_;
    std::vector<game::EconomyControl*> drops_;
    engine::VolumeStack volumes_;
};

// The fog's opacity at a distance from its centre: none within the clear radius, then rising with the
// density towards the fog's greatest opacity.
float FogOpacityAt(const game::RadialFogVolume& fog, float distance);

// Painter's order of a body in the arena: farther (a larger depth) first.
int32_t DepthOrder(float depth);

// How opaque a particle is at its age: fully when just emitted, not at all at the end of its lifetime.
float ParticleOpacity(float remainingLifetime, float lifetime);

}  // namespace frontend
