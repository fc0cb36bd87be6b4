#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/math.h"
#include "engine/render/volume.h"
#include "frontend/camera_projection.h"
#include "frontend/draw_list.h"
#include "frontend/draw_styles.h"
#include "frontend/glyph_run.h"
#include "frontend/icon_atlas.h"
#include "frontend/texture_store.h"

namespace engine {
class Camera;
class ParticleSystem;
class Font;
class WorldText;
}  // namespace engine

namespace game {
class BaseEnemyControl;
class EconomyControl;
class PlayerControl;
class RadialFogVolume;
}  // namespace game

namespace frontend {

// Adds the arena as a camera shows it: the ground in the map's colour; the hero (his worn items on him), the
// live enemies and the drops as their icons standing on the ground (a soft shadow under each, facing where
// they head, an enemy white for a few frames when hit and fading while it dies, a boss with its health bar
// and its title over it), nearer bodies over farther ones; the flying projectiles as their icons turned along
// their flight, with short trails; the attack telegraphs on the ground under them (the timing zone growing
// inside the danger zone); the live particles of the particle systems on active objects as dots facing the
// screen among the bodies, fading as they age; the radial fog of the live volumes over them; the engine's
// debug lines; the world's labels (floating numbers, words over enemies) facing the screen, outlined, sized
// by their distance, numbers never smaller than kSmallestNumber. A template without art draws as the
// placeholder in its draw style's colour. It only reads the game's state. Main thread only.
class ArenaExtractor {
public:
    // A body without a collider.
    static constexpr float kDefaultRadius = 0.5f;
    // The size classes of the art each kind of body is drawn in.
    static constexpr std::string_view kHeroSize = "hero";
    static constexpr std::string_view kEnemySize = "enemy";
    static constexpr std::string_view kBossSize = "boss";
    static constexpr std::string_view kProjectileSize = "projectile";
    static constexpr std::string_view kDropSize = "drop";
    static constexpr std::string_view kPetSize = "pet";
    // A worn item's disc: at least this radius, with a dark outline this wide (screen pixels); the share
    // of the hero's icon his body's height fills, and that height for a hero without a collider.
    static constexpr float kSmallestWornRadius = 4.0f;
    static constexpr float kWornOutlineWidth = 2.0f;
    static constexpr engine::Color32 kWornOutline{24, 20, 16, 255};
    static constexpr float kWornIconShare = 0.8f;
    static constexpr float kWornBodyHeight = 1.6f;
    // A hit enemy is drawn white for this many frames; a dying one fades out over the other count.
    static constexpr int kHitFlashFrames = 6;
    static constexpr int kDeathFadeFrames = 24;
    // A shadow's radius on the ground, as a share of its body's height, and its colour.
    static constexpr float kShadowShare = 0.22f;
    static constexpr engine::Color32 kShadowColor{0, 0, 0, 72};
    // The boss's health bar over its icon: its height and gap (screen pixels), its colours.
    static constexpr float kBossBarHeight = 14.0f;
    static constexpr float kBossBarGap = 8.0f;
    static constexpr engine::Color32 kBossBarBack{20, 20, 20, 220};
    static constexpr engine::Color32 kBossBarFill{230, 40, 60, 255};
    // The boss's title over its bar: its size (screen pixels a line) and colour.
    static constexpr float kBossTitleSize = 40.0f;
    static constexpr engine::Color32 kBossTitleColor{255, 244, 214, 255};
    // Half the side of the ground square around the arena.
    static constexpr float kGroundHalfSize = 40.0f;
    // A projectile's trail covers the way it flew in this time, within the bounds below.
    static constexpr float kTrailSeconds = 0.06f;
    static constexpr float kShortestTrail = 0.3f;
    static constexpr float kLongestTrail = 2.0f;
    // Debug lines are this wide on the screen (its pixels).
    static constexpr float kDebugLineWidth = 4.0f;
    // The fog is drawn as rings, the first this wide and each further one wider by the growth, out to the
    // reach (near the horizon).
    static constexpr float kFogRingStep = 3.0f;
    static constexpr float kFogRingGrowth = 1.25f;
    static constexpr float kFogReach = 400.0f;
    // A particle's dot: the side of its square, in world units.
    static constexpr float kParticleSize = 0.4f;
    // Labels smaller than this on the screen (pixels a line) are left out; a number (a label of digits and
    // signs) whose size at its root object's scale is smaller than the other is drawn that much larger, so
    // it reads at a glance and a critical hit's larger number stays larger.
    static constexpr float kSmallestLabel = 3.0f;
    static constexpr float kSmallestNumber = 44.0f;
    // The labels' dark outline, as a share of their size.
    static constexpr float kLabelOutlineShare = 0.07f;
    static constexpr engine::Color32 kLabelOutline{16, 16, 16, 255};

    // The styles, icons and textures must outlive the extractor.
    ArenaExtractor(const DrawStyles& styles, IconAtlas& icons, TextureStore& textures)
        : styles_(styles), icons_(icons), textures_(textures) {}

    // How many output pixels the back end draws a screen pixel as (the letterbox's scale): bodies are
    // drawn at the baked side of their icon nearest their size in output pixels. 1 unless told.
    void SetOutputScale(float outputPixelsPerScreenPixel);

    // Nothing for a missing camera or one that is not active and enabled.
    void Extract(const engine::Camera* camera, DrawList& list);

    // The camera the run's camera control drives; nullptr without one.
    static const engine::Camera* MainCamera();

private:
    void AddGround(const CameraProjection& projection, DrawList& list);
    void AddHero(const CameraProjection& projection, DrawList& list);
    // The items the arena dressed the hero's model with, as discs in their material's colour over his icon
    // (box), where they sit on the model.
    void AddWornEquipment(const CameraProjection& projection, const game::PlayerControl& hero,
                          const engine::Rect& box, DrawList& list);
    void AddEnemies(const CameraProjection& projection, DrawList& list);
    void AddProjectiles(const CameraProjection& projection, DrawList& list);
    // The arena's pet actors standing beside the hero and their projectiles in flight.
    void AddPets(const CameraProjection& projection, DrawList& list);
    void AddDrops(const CameraProjection& projection, DrawList& list);
    void AddParticles(const CameraProjection& projection, DrawList& list);
    void AddTelegraphs(const CameraProjection& projection, DrawList& list);
    void AddFog(const CameraProjection& projection, DrawList& list);
    void AddLabels(const CameraProjection& projection, DrawList& list);
    // How much larger a combat number is drawn than its distance makes it (1: not at all).
    static float NumberBoost(const CameraProjection& projection, const engine::WorldText& label,
                             engine::Vector3 view, engine::Vector2 anchor);
    // The engine's debug lines showing now: among the bodies by depth, or over them without a depth test.
    static void AddDebugLines(const CameraProjection& projection, DrawList& list);
    // How a body is drawn: its icon frame, the tint standing for it, facing left (mirrored), how white
    // (0..1) and how opaque.
    struct BodyLook {
        const IconFrame* frame = nullptr;
        engine::Color32 tint;
        bool mirrored = false;
        float flash = 0.0f;
        float opacity = 1.0f;
    };
    // The template's frame in the size class, tinted by its art, or the placeholder in the fallback colour.
    BodyLook LookOf(std::string_view templateName, std::string_view sizeClass, engine::Color32 fallback);
    // The icon standing on the ground at feet, with its outline and its shadow, ordered by its distance to
    // the camera. The screen box it covers (none when it does not show).
    std::optional<engine::Rect> AddStanding(const CameraProjection& projection, engine::Vector3 feet,
                                            const BodyLook& look, DrawList& list);
    // The icon centred on the flying body, turned from its art's heading to its flight on the screen.
    void AddFlying(const CameraProjection& projection, engine::Vector3 at, engine::Vector3 direction,
                   const BodyLook& look, DrawList& list);
    void AddBossBar(const engine::Rect& box, float health, const engine::Rect& view, DrawList& list);
    // The boss's title centred over its health bar; nothing for an empty title.
    void AddBossTitle(std::string_view title, const engine::Rect& box, const engine::Rect& view,
                      DrawList& list);
    // The source's atlas; the default font's layout atlas holds every printable glyph before any is drawn.
    TextureId LabelAtlas(engine::Font& font, const GlyphRunSource& source);
    // A run of text with the labels' dark outline under it, in its own state.
    void AddOutlinedRun(engine::Font& font, std::string_view run, engine::Vector2 pen, float size,
                        engine::Color32 ink, const engine::Rect& view, DrawList& list);
    // The style of the nearest object from the system's up that has a particle style, else the default.
    const DrawStyle& ParticleStyleOf(const engine::ParticleSystem& system) const;
    void AddTrail(const CameraProjection& projection, engine::Vector3 head, engine::Vector3 direction,
                  float length, float width, engine::Color32 color, DrawList& list);

    // What the extractor remembers of an enemy between frames: its health share, the flash frames left,
    // how long it has been dying, the frame it was last seen.
    struct EnemyMarks {
        float health = 1.0f;
        int flashFrames = 0;
        int dyingFrames = 0;
        uint32_t seen = 0;
    };
    // The enemy's look this frame, its marks brought up to date.
    BodyLook EnemyLook(const game::BaseEnemyControl& enemy);
    // The hero's health when last drawn and the flash frames left; a new hero starts afresh.
    struct HeroMarks {
        const game::PlayerControl* hero = nullptr;
        float health = 0;
        int flashFrames = 0;
    };

    const DrawStyles& styles_;
    IconAtlas& icons_;
    TextureStore& textures_;
    uint32_t frame_ = 0;
    float outputScale_ = 1.0f;
    std::unordered_map<const game::BaseEnemyControl*, EnemyMarks> enemyMarks_;
    HeroMarks heroMarks_;
    // Whether the labels' characters were drawn into the font's atlas (once, before any label's quads).
    bool labelGlyphsReady_ = false;
    std::vector<game::BaseEnemyControl*> enemies_;
    std::vector<game::EconomyControl*> drops_;
    engine::VolumeStack volumes_;
};

// The fog's opacity at a distance from its centre: none within the clear radius, then rising with the
// density towards the fog's greatest opacity.
float FogOpacityAt(const game::RadialFogVolume& fog, float distance);

// Whether the label is a number (digits, signs, a point or a comma, nothing else): a combat number.
bool IsNumberLabel(std::string_view text);

// Painter's order of a body in the arena: farther (a larger depth) first.
int32_t DepthOrder(float depth);

// How opaque a particle is at its age: fully when just emitted, not at all at the end of its lifetime.
float ParticleOpacity(float remainingLifetime, float lifetime);

}  // namespace frontend
