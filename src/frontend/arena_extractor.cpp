// Sections: helpers (colours, the shadow circle, turned quads, facing); Extract and the free functions;
// drops, particles, telegraphs, fog and ground; bodies (LookOf, AddStanding, AddFlying, the boss bar,
// trails); debug lines; the hero and his worn items; enemies (their hit and death marks); projectiles; the
// pets and their projectiles; labels.
#include "frontend/arena_extractor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

#include "config/map_database.h"
#include "core/utils/gp_utitlities.h"
#include "enemies/base_enemy_control.h"
#include "enemies/bosses/enemy_attack_indicator_object.h"
#include "engine/fx/debug_draw.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/world_text.h"
#include "engine/platform/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/text/font.h"
#include "frontend/glyph_run.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/projectiles/kazekiri_projectile.h"
#include "pets/combat/pet_combat_runtime.h"
#include "pets/combat/pet_projectile.h"
#include "run/camera/camera_control.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/economy_control.h"
#include "run/environment_control.h"
#include "run/equipment/environment_hero_equipment.h"
#include "run/gameplay_manager.h"
#include "run/visuals/radial_fog_volume.h"

namespace frontend {

namespace {

// Turns the live arena into quads and polygons for a draw list, as seen through one camera.
// Extract builds the projection and hands it to the passes, which read the game's objects, project
// them and set a sort key, texture and clip rectangle before adding shapes. The key places a
// shape: background, ground, bodies by depth, then overlay. Standing bodies and projectiles get an
// icon from LookOf and go through AddStanding or AddFlying. Hit flashes and death fades are
// counted in calls, so Extract should run once per drawn frame, after SetOutputScale has set the
// scale that icons and glyphs are picked for.
constexpr size_t kCircleSegments = 16;
// The ground outside the square, and the sky above the horizon: the ground darkened.
constexpr float kBackgroundShade = 0.55f;

// Alpha is left alone; the colour channels are clamped before the cast, since a float outside the
// byte range has no defined conversion. A channel of 200 at 0.55 becomes 110.
engine::Color32 Shade(engine::Color32 color, float factor) {
    const auto channel = [factor](uint8_t value) {
        return static_cast<uint8_t>(std::clamp(static_cast<float>(value) * factor, 0.0f, 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

// Labels and titles over the arena's bodies.
constexpr SortKey kLabelKey{DrawLayer::ArenaOverlay, 1};

// Where a label's outline copies sit around it, in units of its reach.
constexpr std::array<engine::Vector2, 8> kLabelOutlineOffsets{
    engine::Vector2{1, 0}, {-1, 0},       {0, 1},        {0, -1},
    {0.7f, 0.7f},          {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};

// The unit circle's directions, for shadows on the ground.
const std::array<engine::Vector2, kCircleSegments>& UnitCircle() {
    // Filled on the first call and shared from then on, which spares a round of sines and cosines
    // for each shadow and worn item.
    static const std::array<engine::Vector2, kCircleSegments> circle = [] {
        std::array<engine::Vector2, kCircleSegments> points;
        for (size_t i = 0; i < kCircleSegments; ++i) {
            const float angle =
                2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(kCircleSegments);
            points[i] = {std::cos(angle), std::sin(angle)};
        }
        return points;
    }();
    return circle;
}

// A share of 0 gives the first colour and 1 the second; 100 towards 200 at 0.25 gives 125. The
// share is not clamped, so callers have to stay within 0 and 1.
engine::Color32 MixColor(engine::Color32 from, engine::Color32 to, float share) {
    const auto channel = [share](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(
            std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * share));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// Scales the alpha a colour already has rather than replacing it: 128 at half opacity becomes 64.
// The clamp keeps the cast in range for any finite opacity.
engine::Color32 FadeColor(engine::Color32 color, float opacity) {
    color.a =
        static_cast<uint8_t>(std::lround(static_cast<float>(color.a) * std::clamp(opacity, 0.0f, 1.0f)));
    return color;
}

// A quad over the texture window (uv of its low-left and high-right corners on the screen), its corners
// at centre + the turned half extents.
void AddTurnedQuad(engine::Vector2 center, engine::Vector2 half, float radians, engine::Vector2 uvMin,
                   engine::Vector2 uvMax, engine::Color32 color, DrawList& list) {
    // The quad's own axes after the turn, counter-clockwise with y up: at 90 degrees along is (0,
    // 1) and up is (-1, 0).
    const engine::Vector2 along{std::cos(radians), std::sin(radians)};
    const engine::Vector2 up{-along.y, along.x};
    const auto corner = [&](float x, float y) { return center + along * (x * half.x) + up * (y * half.y); };
    // Screen y grows upwards while the texture's v grows downwards, so the low corners take
    // uvMax.y and the high ones uvMin.y.
    list.AddQuad({corner(-1, -1), color, {uvMin.x, uvMax.y}}, {corner(-1, 1), color, uvMin},
                 {corner(1, 1), color, {uvMax.x, uvMin.y}}, {corner(1, -1), color, uvMax});
}

// Whether the body heads towards the screen's left, so its icon is mirrored.
bool FacesLeft(const CameraProjection& projection, const engine::Transform& body) {
    // Compares the body's screen position with that of a point one unit ahead of it, so the answer
    // follows the camera and not the world axes.
    const engine::Vector3 at = body.position();
    const std::optional<engine::Vector2> from = projection.WorldToScreen(at);
    const std::optional<engine::Vector2> to =
        projection.WorldToScreen(at + body.rotation() * engine::VectorMath::Forward);
    // The hundredth of a pixel keeps a body heading straight at or away from the camera from
    // flipping on rounding noise. If either point does not project, the icon stays unmirrored.
    return from && to && to->x < from->x - 0.01f;
}

}  // namespace

// Nearer bodies get larger numbers and so lie over farther ones: a depth of 2 gives -128, a depth
// of 10 gives -640. Depths less than about 1/64 of a unit apart can share a number. The limit is
// half the integer range, which leaves room for the +1 that AddWornEquipment adds.
int32_t DepthOrder(float depth) {
    constexpr float kSteps = 64.0f;  // per world unit
    constexpr float kLimit = static_cast<float>(std::numeric_limits<int32_t>::max() / 2);
    return static_cast<int32_t>(std::lround(std::clamp(-depth * kSteps, -kLimit, kLimit)));
}

const engine::Camera* ArenaExtractor::MainCamera() {
    const engine::Ref<game::CameraControl> control = game::CameraControl::Instance();
    return control ? control->targetCamera.Get() : nullptr;
}

void ArenaExtractor::SetOutputScale(float outputPixelsPerScreenPixel) {
    // The negated comparison also catches NaN. The scale is a divisor in AddStanding, so zero or a
    // non-finite value must never be stored; the previous one stays in force.
    if (!(outputPixelsPerScreenPixel > 0) || !std::isfinite(outputPixelsPerScreenPixel)) {
        engine::Log::Error("An output scale of {} is no scale; the arena keeps {}",
                           outputPixelsPerScreenPixel, outputScale_);
        return;
    }
    outputScale_ = outputPixelsPerScreenPixel;
}

// Without an active camera nothing is added, and the frame counter and the hit marks stay still as
// well, so flashes and fades pick up where they stopped.
void ArenaExtractor::Extract(const engine::Camera* camera, DrawList& list) {
    if (camera == nullptr || !camera->isActiveAndEnabled()) return;
    const CameraProjection projection = CameraProjection::Of(*camera);
    AddGround(projection, list);
    AddTelegraphs(projection, list);
    AddHero(projection, list);
    AddEnemies(projection, list);
    AddProjectiles(projection, list);
    AddPets(projection, list);
    AddDrops(projection, list);
    AddParticles(projection, list);
    AddFog(projection, list);
    AddDebugLines(projection, list);
    AddLabels(projection, list);
}

// Purely a test of characters: "-125" and "12.5%" are numbers, while "x2", an empty text or one
// with a line break is not. AddLabels uses it to choose which labels get the minimum size.
bool IsNumberLabel(std::string_view text) {
    constexpr std::string_view kNumberCharacters = "0123456789+-.,%";
    return !text.empty() && text.find_first_not_of(kNumberCharacters) == std::string_view::npos;
}

// Zero up to the clear radius, then rising ever more slowly towards the maximum. With a radius of
// 10, a density of 0.1 and a maximum of 0.8, a point at 20 gives 0.8 * (1 - e^-1), about 0.51.
float FogOpacityAt(const game::RadialFogVolume& fog, float distance) {
    const float beyond = std::max(distance - fog.ClearRadius(), 0.0f);
    return fog.MaxOpacity() * (1.0f - std::exp(-fog.Density() * beyond));
}

void ArenaExtractor::AddDrops(const CameraProjection& projection, DrawList& list) {
    // Copied into a member list, so the loop runs over a list of its own and the storage can serve
    // again next frame.
    game::EconomyControl::CopyActiveTo(drops_);
    for (const game::EconomyControl* drop : drops_) {
        if (drop == nullptr || drop->IsCollected() || !drop->gameObject()->activeInHierarchy()) continue;
        const std::string_view name = TemplateNameOf(drop->gameObject()->name());
        AddStanding(projection, drop->transform()->position(),
                    LookOf(name, kDropSize, styles_.Drop(name).color), list);
    }
}

// The share of life left: 0.5 of 2 seconds gives 0.25. A zero, negative or NaN lifetime gives 0,
// which also avoids the division.
float ParticleOpacity(float remainingLifetime, float lifetime) {
    if (!(lifetime > 0)) return 0.0f;
    return std::clamp(remainingLifetime / lifetime, 0.0f, 1.0f);
}

const DrawStyle& ArenaExtractor::ParticleStyleOf(const engine::ParticleSystem& system) const {
    // Starts at the system's own object and climbs, so the nearest name with a style wins. A
    // nested system without a style of its own thus takes that of the effect it belongs to.
    for (const engine::Transform* node = system.transform(); node != nullptr; node = node->parent()) {
        if (const DrawStyle* style = styles_.FindParticle(TemplateNameOf(node->gameObject()->name())))
            return *style;
    }
    return styles_.Particle();
}

void ArenaExtractor::AddParticles(const CameraProjection& projection, DrawList& list) {
    const engine::Rect& view = projection.pixelRect();
    for (const engine::ParticleSystem* system : engine::ParticleSystem::existing()) {
        if (system->particles().empty() || !system->gameObject()->activeInHierarchy()) continue;
        const engine::Color32 color = ParticleStyleOf(*system).color;
        for (const engine::Particle& particle : system->particles()) {
            // The depth is tested before projecting, because a point at or behind the eye has no
            // usable screen position.
            const engine::Vector3 at = projection.ToView(particle.position);
            if (at.z < CameraProjection::kNearPlane) continue;
            const engine::Vector2 center = projection.ViewToScreen(at);
            // The size on the screen comes from projecting a second point kParticleSize higher in
            // view space; the quad therefore always faces the camera and shrinks with distance.
            const float half =
                (projection.ViewToScreen(at + engine::Vector3{0, kParticleSize, 0}).y - center.y) * 0.5f;
            if (center.x + half < view.x || center.x - half > view.x + view.width ||
                center.y + half < view.y || center.y - half > view.y + view.height)
                continue;
            engine::Color32 tint = color;
            tint.a = static_cast<uint8_t>(
                std::lround(static_cast<float>(color.a) *
                            ParticleOpacity(particle.remainingLifetime, system->startLifetime)));
            if (tint.a == 0) continue;
            // Set for each particle and not once per system, since particles of one system lie at
            // different depths and have to sort among the bodies one by one.
            list.SetState({DrawLayer::ArenaBodies, DepthOrder(at.z)}, kNoTexture, view);
            list.AddQuad({center + engine::Vector2{-half, -half}, tint, {}},
                         {center + engine::Vector2{-half, half}, tint, {}},
                         {center + engine::Vector2{half, half}, tint, {}},
                         {center + engine::Vector2{half, -half}, tint, {}});
        }
    }
}

// The footprint of each showing marker: an ellipse across its scale in x and z, over the ground and under
// the bodies; the timing zone inside it grows from the centre with the wind-up.
void ArenaExtractor::AddTelegraphs(const CameraProjection& projection, DrawList& list) {
    const engine::Color32 danger = styles_.Telegraph();
    engine::Color32 timing = danger;
    // Twice the footprint's alpha, capped so the byte cannot wrap: 100 becomes 200, 150 becomes
    // 255.
    timing.a = static_cast<uint8_t>(std::min(255, danger.a * 2));
    for (const game::EnemyAttackIndicatorObject* marker : game::EnemyAttackIndicatorObject::live()) {
        if (!marker->IsShowing()) continue;
        const engine::Transform* transform = marker->transform();
        // Taken as absolute values because a mirrored parent can make a scale negative; only the
        // lengths matter for the ellipse.
        const engine::Vector3 scale = glm::abs(transform->lossyScale());
        const engine::Vector3 right = transform->rotation() * engine::VectorMath::Right;
        const engine::Vector3 forward = transform->rotation() * engine::VectorMath::Forward;
        const float progress = marker->TimingProgress();
        // Two passes over the same outline: the whole footprint at order 1 and the timing zone at
        // order 2, above the ground at 0 and below the body shadows at 3. At a progress of 0 the
        // zone is skipped, as it would be a single point.
        for (const auto& [share, color, order] :
             {std::tuple{1.0f, danger, 0}, std::tuple{progress, timing, 1}}) {
            if (!(share > 0)) continue;
            std::array<engine::Vector3, kCircleSegments> outline;
            for (size_t i = 0; i < kCircleSegments; ++i) {
                const float angle =
                    2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(kCircleSegments);
                // The scale is the full width, hence the half: with a scale.x of 6 and a progress
                // of 0.5 the zone reaches 1.5 units from the centre.
                outline[i] = transform->position() + right * (std::cos(angle) * scale.x * 0.5f * share) +
                             forward * (std::sin(angle) * scale.z * 0.5f * share);
            }
            CameraProjection::Polygon projected;
            // Cutting can change the number of corners, so the count returned, not
            // kCircleSegments, says how much of the buffer is valid.
            const size_t count = projection.ProjectPolygon(outline, projected);
            list.SetState({DrawLayer::ArenaGround, 1 + order}, kNoTexture, projection.pixelRect());
            list.AddConvexPolygon(std::span<const engine::Vector2>(projected.data(), count), color);
        }
    }
}

// Rings of quads on the ground around the fog's centre, each vertex as opaque as the fog is there; over
// the bodies, under the debug lines.
void ArenaExtractor::AddFog(const CameraProjection& projection, DrawList& list) {
    // Brought up to date before the fog is fetched, so the values read below belong to this frame.
    volumes_.Update();
    const game::RadialFogVolume* fog = volumes_.GetComponent<game::RadialFogVolume>();
    if (fog == nullptr || !fog->IsActive()) return;
    const engine::Color32 color = engine::Color32::From(fog->color);
    const auto vertex = [&](float radius, size_t segment) -> std::optional<DrawVertex> {
        // The fog uses twice the circle's segments, 32 in all. Segment 32 comes out at a full
        // turn, practically on segment 0, so the last quad closes the ring without a special case.
        const float angle =
            2.0f * engine::Mathf::PI * static_cast<float>(segment) / static_cast<float>(kCircleSegments * 2);
        const engine::Vector3 point =
            fog->center + engine::Vector3{std::cos(angle) * radius, 0.0f, std::sin(angle) * radius};
        const std::optional<engine::Vector2> screen = projection.WorldToScreen(point);
        if (!screen) return std::nullopt;
        engine::Color32 tint = color;
        tint.a = static_cast<uint8_t>(std::lround(static_cast<float>(color.a) * FogOpacityAt(*fog, radius)));
        return DrawVertex{*screen, tint, {}};
    };
    list.SetState({DrawLayer::ArenaOverlay, -1}, kNoTexture, projection.pixelRect());
    float step = kFogRingStep;
    // The first ring starts at the clear radius, where the opacity is 0, so the fog has no visible
    // inner edge. The radius moves on by the old step before the step is scaled; the other way
    // round, rings would not meet. A step of 2 with a growth of 1.5 would give widths of 2, 3 and
    // 4.5.
    for (float inner = fog->ClearRadius(); inner < kFogReach; inner += step, step *= kFogRingGrowth) {
        const float outer = inner + step;
        for (size_t segment = 0; segment < kCircleSegments * 2; ++segment) {
            const std::optional<DrawVertex> a = vertex(inner, segment);
            const std::optional<DrawVertex> b = vertex(outer, segment);
            const std::optional<DrawVertex> c = vertex(outer, segment + 1);
            const std::optional<DrawVertex> d = vertex(inner, segment + 1);
            // A quad with any corner that does not project is left out whole; it is not cut at the
            // near plane as the ground is.
            if (a && b && c && d) list.AddQuad(*a, *b, *c, *d);
        }
    }
}

void ArenaExtractor::AddGround(const CameraProjection& projection, DrawList& list) {
    engine::Vector3 center{0.0f};
    // The style for an empty name, kept when there is no manager, arena or current map, so the
    // ground is drawn in any case, around the origin if need be.
    engine::Color32 ground = styles_.Ground({});
    if (const engine::Ref<game::GameplayManager> manager = game::GameplayManager::Instance()) {
        if (const game::EnvironmentControl* arena = manager->environmentControl.Get()) {
            center = arena->transform()->position();
            if (arena->CurrentMap()) ground = styles_.Ground(arena->CurrentMap()->Name);
        }
    }
    const engine::Rect& view = projection.pixelRect();
    const engine::Color32 background = Shade(ground, kBackgroundShade);
    const std::array<engine::Vector2, 4> screen{engine::Vector2{view.x, view.y},
                                                {view.x, view.y + view.height},
                                                {view.x + view.width, view.y + view.height},
                                                {view.x + view.width, view.y}};
    list.SetState({DrawLayer::Background, 0}, kNoTexture, view);
    // Fills the view first, so the parts the ground square does not reach show the darkened ground
    // colour and not what was there before.
    list.AddConvexPolygon(screen, background);

    const float half = kGroundHalfSize;
    const std::array<engine::Vector3, 4> square{
        center + engine::Vector3{-half, 0, -half}, center + engine::Vector3{-half, 0, half},
        center + engine::Vector3{half, 0, half}, center + engine::Vector3{half, 0, -half}};
    CameraProjection::Polygon projected;
    const size_t count = projection.ProjectPolygon(square, projected);
    list.SetState({DrawLayer::ArenaGround, 0}, kNoTexture, view);
    list.AddConvexPolygon(std::span<const engine::Vector2>(projected.data(), count), ground);
}

// An icon made for this very template brings its own tint, and the size class and fallback colour
// are then ignored. Otherwise the frame is asked for by name and size class and takes the caller's
// style colour.
ArenaExtractor::BodyLook ArenaExtractor::LookOf(std::string_view templateName, std::string_view sizeClass,
                                                engine::Color32 fallback) {
    BodyLook look;
    if (const IconFrame* own = icons_.Find(templateName)) {
        look.frame = own;
        look.tint = own->tint;
        return look;
    }
    look.frame = icons_.Frame(templateName, sizeClass);
    look.tint = fallback;
    return look;
}

// Draws the ground shadow, the outline and the icon, and returns the body's square in screen
// pixels. Callers hang bars, titles and worn items on that square; an empty result means nothing
// was drawn and they should add nothing either.
std::optional<engine::Rect> ArenaExtractor::AddStanding(const CameraProjection& projection,
                                                        engine::Vector3 feet, const BodyLook& look,
                                                        DrawList& list) {
    // Covers enemies whose fade has run out, for whom EnemyLook gives an opacity of 0 or less.
    if (look.frame == nullptr || !(look.opacity > 0)) return std::nullopt;
    const IconFrame& frame = *look.frame;
    const engine::Vector3 view = projection.ToView(feet);
    if (view.z < CameraProjection::kNearPlane) return std::nullopt;
    const engine::Vector2 base = projection.ViewToScreen(view);
    // Measured by raising the feet in view space, not along the world's up, so a body keeps its
    // full height however steeply the camera looks down.
    const float height = projection.ViewToScreen(view + engine::Vector3{0, frame.worldHeight, 0}).y - base.y;
    if (!(height > 0)) return std::nullopt;
    // A square centred over the feet: feet at (100, 50) with a height of 40 give x from 80 to 120
    // and y from 50 to 90.
    const engine::Rect box{base.x - height / 2, base.y, height, height};
    const engine::Rect& screen = projection.pixelRect();
    const float cell = height * frame.cellScale;
    // Tested with the cell's size, since the outline reaches beyond the icon's square and may
    // still show when the square itself is just outside.
    if (box.x + cell < screen.x || box.x - cell > screen.x + screen.width || box.y + cell < screen.y ||
        box.y - cell > screen.y + screen.height)
        return std::nullopt;

    // Built in the world and then projected, so the circle flattens with the camera's angle as a
    // shadow on the ground should.
    std::array<engine::Vector3, kCircleSegments> shadow;
    const float radius = frame.worldHeight * kShadowShare;
    for (size_t i = 0; i < kCircleSegments; ++i)
        shadow[i] = feet + engine::Vector3{UnitCircle()[i].x * radius, 0.0f, UnitCircle()[i].y * radius};
    CameraProjection::Polygon projected;
    const size_t count = projection.ProjectPolygon(shadow, projected);
    list.SetState({DrawLayer::ArenaGround, 3}, kNoTexture, screen);
    list.AddConvexPolygon(std::span<const engine::Vector2>(projected.data(), count),
                          FadeColor(kShadowColor, look.opacity));

    // The icon's cell stands on the feet at the baked side nearest its size, its corner on a whole output
    // pixel, so the back end copies the picture unscaled.
    const IconStep* step = frame.StepFor(height * outputScale_);
    // The shadow is already down and the body's place is known, so the square is still returned
    // although there is no picture to draw.
    if (step == nullptr) return box;
    // Baked sizes are in output pixels and the list is in screen pixels: 64 baked pixels at a
    // scale of 2 cover 32 on the screen.
    const float side = static_cast<float>(step->pixels) / outputScale_;
    const float cellSide = static_cast<float>(step->cellPixels) / outputScale_;
    // The rim around the icon inside its cell. With a cell of 40 and an icon of 32 it is 4, and
    // lowering the cell by that much puts the icon's bottom edge, not the cell's, on the feet.
    const float margin = (cellSide - side) / 2;
    // Rounded in output pixels and converted back: at a scale of 2, 10.3 becomes 20.6, then 21,
    // then 10.5. Rounding in screen pixels would lose the half steps that a finer output can show.
    const engine::Vector2 low{std::round((base.x - cellSide / 2) * outputScale_) / outputScale_,
                              std::round((base.y - margin) * outputScale_) / outputScale_};
    // Swaps the left and right texture edges and leaves the quad where it is, so the outline and
    // the icon mirror alike and the feet do not shift.
    const auto mirror = [&look](engine::Vector2 uvMin, engine::Vector2 uvMax) {
        return look.mirrored ? std::pair{engine::Vector2{uvMax.x, uvMin.y}, engine::Vector2{uvMin.x, uvMax.y}}
                             : std::pair{uvMin, uvMax};
    };
    list.SetState({DrawLayer::ArenaBodies, DepthOrder(view.z)}, step->texture, screen);
    const auto [outlineMin, outlineMax] = mirror(step->outlineMin, step->outlineMax);
    // Added before the icon under the same state, so the icon covers the middle of the outline and
    // leaves the rim showing.
    AddTurnedQuad(low + engine::Vector2{cellSide / 2}, engine::Vector2{cellSide / 2}, 0.0f, outlineMin,
                  outlineMax, FadeColor(frame.outline, look.opacity), list);
    const auto [iconMin, iconMax] = mirror(step->iconMin, step->iconMax);
    // A flash of 1 turns the tint fully white, yet the target carries the tint's own alpha, so a
    // hit does not make a translucent body opaque.
    const engine::Color32 ink = MixColor(look.tint, {255, 255, 255, look.tint.a}, look.flash);
    AddTurnedQuad(low + engine::Vector2{cellSide / 2}, engine::Vector2{side / 2}, 0.0f, iconMin, iconMax,
                  FadeColor(ink, look.opacity), list);
    return box;
}

void ArenaExtractor::AddFlying(const CameraProjection& projection, engine::Vector3 at,
                               engine::Vector3 direction, const BodyLook& look, DrawList& list) {
    if (look.frame == nullptr) return;
    const IconFrame& frame = *look.frame;
    const engine::Vector3 view = projection.ToView(at);
    if (view.z < CameraProjection::kNearPlane) return;
    const engine::Vector2 center = projection.ViewToScreen(view);
    const float side = projection.ViewToScreen(view + engine::Vector3{0, frame.worldHeight, 0}).y - center.y;
    if (!(side > 0)) return;
    float turn = 0.0f;
    // The heading is measured on the screen, from the projected centre to the projected point
    // ahead. An icon drawn pointing up (90 degrees) that flies to the right (0 degrees) is turned
    // by -90. With no direction, or a point ahead that does not project, the icon stays as drawn.
    if (const std::optional<engine::Vector2> ahead = projection.WorldToScreen(at + direction)) {
        const engine::Vector2 flight = *ahead - center;
        if (engine::VectorMath::Magnitude(flight) > 0)
            turn = std::atan2(flight.y, flight.x) - frame.headingDegrees * engine::Mathf::Deg2Rad;
    }
    const IconStep* step = frame.StepFor(side * outputScale_);
    if (step == nullptr) return;
    list.SetState({DrawLayer::ArenaBodies, DepthOrder(view.z)}, step->texture, projection.pixelRect());
    // Sized by the exact projection, without the pixel snapping of AddStanding, because a turned
    // picture would not line up with whole pixels anyway.
    const float cell = side * frame.cellScale;
    AddTurnedQuad(center, {cell / 2, cell / 2}, turn, step->outlineMin, step->outlineMax, frame.outline,
                  list);
    AddTurnedQuad(center, {side / 2, side / 2}, turn, step->iconMin, step->iconMax, look.tint, list);
}

void ArenaExtractor::AddBossBar(const engine::Rect& box, float health, const engine::Rect& view,
                                DrawList& list) {
    // Nine tenths of the body's square, centred: a square 100 wide at x 200 gets a bar 90 wide
    // starting at 205.
    const float width = box.width * 0.9f;
    const float left = box.x + (box.width - width) / 2;
    const float bottom = box.y + box.height + kBossBarGap;
    const auto bar = [&](float share, engine::Color32 color) {
        const std::array<engine::Vector2, 4> corners{engine::Vector2{left, bottom},
                                                     {left, bottom + kBossBarHeight},
                                                     {left + width * share, bottom + kBossBarHeight},
                                                     {left + width * share, bottom}};
        list.AddConvexPolygon(corners, color);
    };
    list.SetState({DrawLayer::ArenaOverlay, 2}, kNoTexture, view);
    // The back goes in first at full width, and the fill then covers its left part. The clamp
    // keeps the fill inside the back should the health share leave the range 0 to 1.
    bar(1.0f, kBossBarBack);
    bar(std::clamp(health, 0.0f, 1.0f), kBossBarFill);
}

void ArenaExtractor::AddTrail(const CameraProjection& projection, engine::Vector3 head,
                              engine::Vector3 direction, float length, float width, engine::Color32 color,
                              DrawList& list) {
    // Lies flat and at right angles to the flight. The direction has to be a unit vector, because
    // it is multiplied by the length below, and must not be vertical, as the cross product with up
    // would vanish. Both callers flatten and normalise it first. The width counts to each side, so
    // the head is twice as wide.
    const engine::Vector3 across =
        engine::VectorMath::Normalize(engine::VectorMath::Cross(engine::VectorMath::Up, direction)) * width;
    const engine::Vector3 tail = head - direction * length;
    const std::optional<engine::Vector2> headLeft = projection.WorldToScreen(head - across);
    const std::optional<engine::Vector2> headRight = projection.WorldToScreen(head + across);
    // The tail narrows to a fifth of the head's width.
    const std::optional<engine::Vector2> tailRight = projection.WorldToScreen(tail + across * 0.2f);
    const std::optional<engine::Vector2> tailLeft = projection.WorldToScreen(tail - across * 0.2f);
    if (!headLeft || !headRight || !tailRight || !tailLeft) return;
    engine::Color32 faded = color;
    // The tail's corners keep the colour but have no alpha, so the blend between corners fades the
    // trail out without shifting its hue.
    faded.a = 0;
    list.SetState({DrawLayer::ArenaBodies, DepthOrder(projection.ToView(head).z)}, kNoTexture,
                  projection.pixelRect());
    list.AddQuad({*headLeft, color, {}}, {*headRight, color, {}}, {*tailRight, faded, {}},
                 {*tailLeft, faded, {}});
}

void ArenaExtractor::AddDebugLines(const CameraProjection& projection, DrawList& list) {
    for (const engine::DebugLine& line : engine::DebugDraw::Showing()) {
        engine::Vector3 start = projection.ToView(line.start);
        engine::Vector3 end = projection.ToView(line.end);
        if (start.z < CameraProjection::kNearPlane && end.z < CameraProjection::kNearPlane) continue;
        // The part behind the near plane is cut off.
        if (start.z < CameraProjection::kNearPlane || end.z < CameraProjection::kNearPlane) {
            // Exactly one end is behind the near plane here, so the two depths differ and the
            // division holds. With the plane at 1 and ends at -1 and 3, along is 2 / 4 and the
            // hidden end moves to the midpoint.
            engine::Vector3& behind = start.z < end.z ? start : end;
            const engine::Vector3& ahead = start.z < end.z ? end : start;
            const float along = (CameraProjection::kNearPlane - behind.z) / (ahead.z - behind.z);
            behind = behind + (ahead - behind) * along;
        }
        const engine::Vector2 from = projection.ViewToScreen(start);
        const engine::Vector2 to = projection.ViewToScreen(end);
        // The line's direction turned by a right angle, still at the line's own length; after the
        // length test it is scaled to half the line's width, one half for each side.
        engine::Vector2 across{from.y - to.y, to.x - from.x};
        const float length = std::hypot(across.x, across.y);
        // A line seen end on projects to a single point; skipping it avoids dividing by zero.
        if (!(length > 0)) continue;
        across *= kDebugLineWidth * 0.5f / length;
        const engine::Color32 color = engine::Color32::From(line.color);
        // A depth-tested line sorts among the bodies by its nearer end, and as a whole: it cannot
        // pass behind one part of a body and in front of another. The others go over the fog,
        // which has order -1.
        const SortKey key = line.depthTest
                                ? SortKey{DrawLayer::ArenaBodies, DepthOrder(std::min(start.z, end.z))}
                                : SortKey{DrawLayer::ArenaOverlay, 0};
        list.SetState(key, kNoTexture, projection.pixelRect());
        list.AddQuad({from + across, color, {}}, {to + across, color, {}}, {to - across, color, {}},
                     {from - across, color, {}});
    }
}

void ArenaExtractor::AddHero(const CameraProjection& projection, DrawList& list) {
    const game::PlayerControl* hero = game::GP_Utitlities::GetPlayerControl();
    if (hero == nullptr || !hero->gameObject()->activeInHierarchy()) return;
    const std::string_view name = TemplateNameOf(hero->gameObject()->name());
    BodyLook look = LookOf(name, kHeroSize, styles_.Hero(name).color);
    look.mirrored = FacesLeft(projection, *hero->transform());
    // Hit, he is white for the flash frames, as the enemies are.
    const float health = hero->GetCombatStats() != nullptr ? hero->GetCombatStats()->Health() : 0.0f;
    // Another hero object starts with fresh marks, so a lower health than the previous hero's is
    // not taken for a hit.
    if (heroMarks_.hero != hero) heroMarks_ = HeroMarks{hero, health, 0};
    // Counted down before the comparison, so a new hit shows for the full kHitFlashFrames: with 3
    // frames the counter reads 3, 2, 1 and then 0. A further hit during the flash starts it again.
    if (heroMarks_.flashFrames > 0) --heroMarks_.flashFrames;
    if (health < heroMarks_.health) heroMarks_.flashFrames = kHitFlashFrames;
    heroMarks_.health = health;
    look.flash = heroMarks_.flashFrames > 0 ? 1.0f : 0.0f;
    const std::optional<engine::Rect> box =
        AddStanding(projection, hero->transform()->position(), look, list);
    // Worn items are placed relative to the drawn square, so a hero outside the view gets none.
    if (box) AddWornEquipment(projection, *hero, *box, list);
}

void ArenaExtractor::AddWornEquipment(const CameraProjection& projection, const game::PlayerControl& hero,
                                      const engine::Rect& box, DrawList& list) {
    const engine::Ref<game::GameplayManager>& gameplay = game::GameplayManager::Instance();
    const game::EnvironmentControl* arena = gameplay ? gameplay->environmentControl.Get() : nullptr;
    const game::EnvironmentHeroEquipment* equipment = arena != nullptr ? arena->heroEquipment.Get() : nullptr;
    // The equipment may still be bound to another hero object; its renderers would then be
    // measured from the wrong feet.
    if (equipment == nullptr || equipment->BoundHero() != &hero) return;
    // The icon stands for the body: the model's offsets from the feet grow as the body's height on the
    // screen to the share of the icon it fills.
    const engine::Vector3 feet = hero.transform()->position();
    const float bodyHeight = hero.customCollider ? hero.customCollider->height : kWornBodyHeight;
    const std::optional<engine::Vector2> base = projection.WorldToScreen(feet);
    const std::optional<engine::Vector2> top =
        projection.WorldToScreen(feet + engine::Vector3{0, bodyHeight, 0});
    // Refuses a body with no height on the screen or in the world, as both are divisors just
    // below.
    if (!base || !top || !(top->y - base->y > 0) || !(bodyHeight > 0)) return;
    // With an icon share of 0.8, a square of 100 pixels and a body 40 pixels high, offsets grow by
    // 2. For a body 2 units high the line below gives 40 pixels per unit, used for the radii.
    const float grow = kWornIconShare * box.height / (top->y - base->y);
    const float pixelsPerUnit = kWornIconShare * box.height / bodyHeight;
    const std::array<engine::Vector2, kCircleSegments>& circle = UnitCircle();
    std::array<engine::Vector2, kCircleSegments> outline;
    std::array<engine::Vector2, kCircleSegments> fill;
    // One order above the hero's own depth, so the items lie on his icon and still fall behind
    // bodies clearly nearer to the camera.
    list.SetState({DrawLayer::ArenaBodies, DepthOrder(projection.ToView(feet).z) + 1}, kNoTexture,
                  projection.pixelRect());
    for (const game::EnvironmentHeroEquipment::SourceSlot& slot : equipment->slots) {
        for (const auto& link : slot.Renderers) {
            const engine::SkinnedMeshRenderer* renderer = link.Get();
            if (renderer == nullptr || !renderer->gameObject()->activeInHierarchy() ||
                !renderer->sharedMesh())
                continue;
            const engine::Bounds bounds = renderer->bounds();
            const std::optional<engine::Vector2> at = projection.WorldToScreen(bounds.center);
            if (!at) continue;
            const engine::Vector2 center = *base + (*at - *base) * grow;
            // The disc takes the larger of the bounds' half width and half height and leaves depth
            // out; the floor keeps small items visible.
            const float radius =
                std::max(std::max(bounds.extents.x, bounds.extents.y) * pixelsPerUnit, kSmallestWornRadius);
            for (size_t i = 0; i < kCircleSegments; ++i) {
                outline[i] = center + circle[i] * (radius + kWornOutlineWidth);
                fill[i] = center + circle[i] * radius;
            }
            engine::Color32 color = engine::Color32::From(renderer->GetDrawnColor("_Color", 0));
            // Forced opaque, so a material whose colour has a low alpha still gives a solid disc
            // over its outline.
            color.a = 255;
            list.AddConvexPolygon(outline, kWornOutline);
            list.AddConvexPolygon(fill, color);
        }
    }
}

ArenaExtractor::BodyLook ArenaExtractor::EnemyLook(const game::BaseEnemyControl& enemy) {
    const std::string_view name = TemplateNameOf(enemy.gameObject()->name());
    BodyLook look = LookOf(name, enemy.IsBossByName() ? kBossSize : kEnemySize, styles_.Enemy(name).color);
    // Marks are keyed by the enemy's address, which pooling can bring back; the frame stamp, not
    // the key alone, tells whether they still apply.
    const auto [found, added] = enemyMarks_.try_emplace(&enemy);
    EnemyMarks& marks = found->second;
    // The stamp must be from the frame just before this one. A gap means the enemy was away, and
    // comparing its new health with the old could flash it for no hit.
    const float health = enemy.HealthPercent();
    // A pooled enemy back on the field starts afresh.
    if (added || marks.seen + 1 != frame_) marks = EnemyMarks{health, 0, 0, frame_};
    if (marks.flashFrames > 0) --marks.flashFrames;
    if (health < marks.health) marks.flashFrames = kHitFlashFrames;
    marks.health = health;
    marks.seen = frame_;
    // Counts the frames spent dying and falls back to 0 once the enemy is not dying, so an enemy
    // that returns is fully opaque.
    marks.dyingFrames = enemy.IsDying() ? marks.dyingFrames + 1 : 0;
    look.flash = marks.flashFrames > 0 ? 1.0f : 0.0f;
    // With 20 fade frames, the fifth dying frame gives 0.75 and the twentieth 0. Later ones go
    // negative, which AddStanding treats as nothing to draw.
    look.opacity = 1.0f - static_cast<float>(marks.dyingFrames) / static_cast<float>(kDeathFadeFrames);
    return look;
}

void ArenaExtractor::AddEnemies(const CameraProjection& projection, DrawList& list) {
    // Advanced before any EnemyLook, whose test for the previous frame depends on it, and once per
    // call whatever the number of enemies.
    ++frame_;
    game::BaseEnemyControl::CopyActiveTo(enemies_);
    for (const game::BaseEnemyControl* enemy : enemies_) {
        // Enemies skipped here keep their old stamp, so the clean-up after the loop drops their
        // marks and they start anew when they return.
        if (enemy == nullptr || !enemy->IsEnabled() || !enemy->gameObject()->activeInHierarchy()) continue;
        BodyLook look = EnemyLook(*enemy);
        look.mirrored = FacesLeft(projection, *enemy->transform());
        const std::optional<engine::Rect> box =
            AddStanding(projection, enemy->transform()->position(), look, list);
        // The bar and title need the square of a body that was drawn, and they go at once when the
        // boss starts dying instead of fading with him.
        if (box && enemy->IsBossByName() && !enemy->IsDying()) {
            AddBossBar(*box, enemy->HealthPercent(), projection.pixelRect(), list);
            AddBossTitle(styles_.Enemy(TemplateNameOf(enemy->gameObject()->name())).title, *box,
                         projection.pixelRect(), list);
        }
    }
    // Enemies gone from the field are forgotten.
    std::erase_if(enemyMarks_, [this](const auto& entry) { return entry.second.seen != frame_; });
}

void ArenaExtractor::AddProjectiles(const CameraProjection& projection, DrawList& list) {
    // The registry is read only when there is one: asking for the instance would make it.
    if (!game::CustomCollisionManager::HasInstance()) return;
    const game::CustomCollisionManager* collisions = game::CustomCollisionManager::Instance();
    for (const engine::Ref<game::CustomCylinderCollider>& reference : collisions->RegisteredColliders()) {
        const game::CustomCylinderCollider* collider = reference.Get();
        // Tested before anything is read from the collider, since the registry holds references
        // whose object may no longer be usable.
        if (!game::CustomCollisionManager::IsValid(collider)) continue;
        const game::CustomCollisionLayer layer = collider->CollisionLayer();
        // The registry holds colliders of other layers as well; just the two projectile layers are
        // drawn by this pass.
        if (layer != game::CustomCollisionLayer::PlayerProjectile &&
            layer != game::CustomCollisionLayer::EnemyProjectile)
            continue;
        const engine::Transform* transform = collider->transform();
        const std::string_view name = TemplateNameOf(collider->gameObject()->name());
        const BodyLook look = LookOf(name, kProjectileSize, styles_.Projectile(name).color);
        const float radius = collider->Radius() > 0 ? collider->Radius() : kDefaultRadius;
        const game::KazekiriProjectile* flight =
            collider->gameObject()->GetComponent<game::KazekiriProjectile>();
        // Speed is known only for an active KazekiriProjectile. Other projectiles keep 0 and are
        // drawn without a trail.
        const float speed = flight != nullptr && flight->IsActive() ? flight->Speed() : 0.0f;
        engine::Vector3 direction = transform->rotation() * engine::VectorMath::Forward;
        // Flattened to the ground plane, as AddTrail needs. A projectile pointing straight up or
        // down may be left without a direction, which is why the length is tested before a trail
        // is added.
        direction.y = 0;
        direction = engine::VectorMath::Normalize(direction);
        if (speed > 0 && engine::VectorMath::Magnitude(direction) > 0) {
            // The distance flown in kTrailSeconds, held between two bounds: 20 units a second over
            // 0.1 seconds would give 2 units before clamping.
            const float length = std::clamp(speed * kTrailSeconds, kShortestTrail, kLongestTrail);
            AddTrail(projection, transform->position(), direction, length, radius, look.tint, list);
        }
        AddFlying(projection, transform->position(), direction, look, list);
    }
}

void ArenaExtractor::AddPets(const CameraProjection& projection, DrawList& list) {
    const engine::Ref<game::GameplayManager>& gameplay = game::GameplayManager::Instance();
    const game::EnvironmentControl* arena = gameplay ? gameplay->environmentControl.Get() : nullptr;
    if (arena == nullptr) return;
    for (int slot = 0; slot < game::EnvironmentControl::kPetSlotCount; ++slot) {
        const engine::GameObject* actor = arena->GetPetActor(slot);
        // A slot may be empty or its pet inactive; the remaining slots are still visited.
        if (actor == nullptr || !actor->activeInHierarchy()) continue;
        const std::string_view name = TemplateNameOf(actor->name());
        BodyLook look = LookOf(name, kPetSize, styles_.Pet(name).color);
        look.mirrored = FacesLeft(projection, *actor->transform());
        AddStanding(projection, actor->transform()->position(), look, list);
    }
    for (const game::PetProjectile* projectile : game::PetCombatRuntime::ActiveProjectiles()) {
        // The alive test comes first because the list can hold projectiles already destroyed,
        // whose game object must not be asked for.
        if (!engine::IsAlive(projectile) || !projectile->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 at = projectile->transform()->position();
        const std::string_view name = TemplateNameOf(projectile->gameObject()->name());
        const BodyLook look = LookOf(name, kProjectileSize, styles_.PetProjectile(name).color);
        // Pet projectiles are aimed by their target and not by their rotation. Without a target
        // the direction stays zero: no trail, and AddFlying leaves the icon unturned.
        engine::Vector3 direction{0.0f};
        if (const game::BaseEnemyControl* target = projectile->Target())
            direction = target->transform()->position() - at;
        direction.y = 0;
        if (engine::VectorMath::Magnitude(direction) > 0) {
            direction = engine::VectorMath::Normalize(direction);
            AddTrail(projection, at, direction, kShortestTrail, kDefaultRadius, look.tint, list);
        }
        AddFlying(projection, at, direction, look, list);
    }
}

// Returns the factor that lifts a small number to the readable minimum, never below 1. If the
// root's size comes to 10 pixels and the floor is 14, the factor is 1.4; a label at half scale in
// a pop-in then goes from 5 to 7, still half of the floor. A root size of 0 gives 1 and no
// division.
float ArenaExtractor::NumberBoost(const CameraProjection& projection, const engine::WorldText& label,
                                  engine::Vector3 view, engine::Vector2 anchor) {
    // The size the number has at its root object's scale: the scales below the root (a critical hit's
    // larger root, a pop-in) stay on top of the floor.
    const float rootHeight = label.fontSize() * std::abs(label.transform()->root()->lossyScale().y);
    const float rootSize = projection.ViewToScreen(view + engine::Vector3{0, rootHeight, 0}).y - anchor.y;
    return rootSize > 0 && rootSize < kSmallestNumber ? kSmallestNumber / rootSize : 1.0f;
}

TextureId ArenaExtractor::LabelAtlas(engine::Font& font, const GlyphRunSource& source) {
    if (!labelGlyphsReady_) {
        // Every printable character now, so a label never grows the atlas under quads already added.
        for (char32_t c = 32; c < 127; ++c) font.Glyph(c);
        labelGlyphsReady_ = true;
    }
    return textures_.AtlasTexture(*source.atlas);
}

void ArenaExtractor::AddOutlinedRun(engine::Font& font, std::string_view run, engine::Vector2 pen, float size,
                                    engine::Color32 ink, const engine::Rect& view, DrawList& list) {
    const GlyphRunSource source = GlyphRunSourceFor(font, size, outputScale_);
    list.SetState(kLabelKey, LabelAtlas(font, source), view);
    // At least one pixel, because at small sizes the share alone would give an outline too thin to
    // see: 12 pixels at a share of 0.05 would be 0.6.
    const float reach = std::max(1.0f, size * kLabelOutlineShare);
    // The outline fades along with the text: an ink alpha of 51 scales the outline's alpha by 0.2.
    // Otherwise a vanishing label would leave its dark rim behind.
    const engine::Color32 rim = FadeColor(kLabelOutline, static_cast<float>(ink.a) / 255.0f);
    // Eight shifted copies form the rim and the ink goes on last, so the text covers the middle of
    // them.
    for (const engine::Vector2 offset : kLabelOutlineOffsets)
        AddGlyphRun(font, source, run, pen + offset * reach, size, outputScale_, rim, list);
    AddGlyphRun(font, source, run, pen, size, outputScale_, ink, list);
}

void ArenaExtractor::AddBossTitle(std::string_view title, const engine::Rect& box, const engine::Rect& view,
                                  DrawList& list) {
    const std::shared_ptr<engine::Font>& font = engine::Font::Default();
    if (!font || title.empty()) return;
    const engine::FontLineMetrics metrics = font->LineMetrics(kBossTitleSize);
    const float width = GlyphRunWidth(*font, title, kBossTitleSize);
    // The descent is negative, so subtracting it raises the baseline until the lowest strokes
    // clear the bar by one gap. With the square's top at 200, a gap of 4, a bar of 6 and a descent
    // of -5, the baseline is 219.
    const float baseline = box.y + box.height + kBossBarGap + kBossBarHeight + kBossBarGap - metrics.descent;
    // Centred on the body's square; a title wider than the square sticks out equally on both
    // sides.
    AddOutlinedRun(*font, title, {box.x + (box.width - width) / 2, baseline}, kBossTitleSize, kBossTitleColor,
                   view, list);
}

void ArenaExtractor::AddLabels(const CameraProjection& projection, DrawList& list) {
    const std::shared_ptr<engine::Font>& font = engine::Font::Default();
    if (!font) return;
    for (const engine::WorldText* label : engine::WorldText::live()) {
        if (!label->IsDrawn()) continue;
        const engine::Transform* transform = label->transform();
        const engine::Vector3 view = projection.ToView(transform->position());
        if (view.z < CameraProjection::kNearPlane) continue;
        const float worldHeight = label->fontSize() * std::abs(transform->lossyScale().y);
        const engine::Vector2 anchor = projection.ViewToScreen(view);
        float size = projection.ViewToScreen(view + engine::Vector3{0, worldHeight, 0}).y - anchor.y;
        // Tested before the boost, so a number too small to count is dropped and not blown up to
        // the minimum size. The negated form also refuses NaN.
        if (!(size >= kSmallestLabel)) continue;
        const std::string_view text = label->text();
        if (text.empty()) continue;
        if (IsNumberLabel(text)) size *= NumberBoost(projection, *label, view, anchor);

        const TextureId icon = label->iconVisible() && !label->iconSprite().empty()
                                   ? textures_.SpriteTexture(label->iconSprite())
                                   : kNoTexture;
        // The icon is a square as high as the text size, and the extra tenth is the gap before the
        // first letter.
        const float iconWidth = icon != kNoTexture ? size * 1.1f : 0.0f;
        float width = 0;
        int lines = 0;
        // The first of two walks over the lines: the whole block must be measured before any line
        // can be aligned. Since start may equal the text's size, a trailing line break counts as
        // an empty last line, so "12\n" has two lines. After the last line start lies past the
        // size and the loop ends.
        for (size_t start = 0; start <= text.size(); ++lines) {
            const size_t end = std::min(text.find('\n', start), text.size());
            width = std::max(width, GlyphRunWidth(*font, text.substr(start, end - start), size) +
                                        (lines == 0 ? iconWidth : 0.0f));
            start = end + 1;
        }
        const engine::FontLineMetrics metrics = font->LineMetrics(size);
        const float height = metrics.lineHeight * static_cast<float>(lines);
        const engine::Vector2 pivot = label->pivot();
        const float left = anchor.x - pivot.x * width;
        // The pivot is a share of the block measured from its lower left: a pivot.y of 0 puts the
        // block's bottom on the anchor, 1 its top, 0.5 its middle.
        const float top = anchor.y - pivot.y * height + height;
        const engine::Color32 ink = engine::Color32::From(label->color());

        int line = 0;
        for (size_t start = 0; start <= text.size(); ++line) {
            const size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view run = text.substr(start, end - start);
            const float lead = line == 0 ? iconWidth : 0.0f;
            const float runWidth = GlyphRunWidth(*font, run, size) + lead;
            float x = left;
            // The lead counts as part of the line, so icon and text are aligned as one: in a block
            // 100 wide, a line of 60 shifts by 20 when centred and by 40 when set right.
            if (label->alignment() == engine::WorldTextAlignment::Center) x += (width - runWidth) / 2;
            if (label->alignment() == engine::WorldTextAlignment::Right) x += width - runWidth;
            // Goes down from the top by the ascent, then by one line height for each line before
            // this one, as y grows upwards.
            const float baseline = top - metrics.ascent - metrics.lineHeight * static_cast<float>(line);
            if (lead > 0) {
                const engine::Vector2 low{x, baseline + metrics.descent};
                const engine::Vector2 high{x + size, baseline + metrics.descent + size};
                // The icon has a texture of its own, so the state changes here; AddOutlinedRun
                // sets the glyph atlas again before the text. The ink's colour and alpha apply to
                // the icon too, so it fades with the label.
                list.SetState(kLabelKey, icon, projection.pixelRect());
                list.AddQuad({low, ink, {0, 1}}, {{low.x, high.y}, ink, {0, 0}}, {high, ink, {1, 0}},
                             {{high.x, low.y}, ink, {1, 1}});
            }
            AddOutlinedRun(*font, run, {x + lead, baseline}, size, ink, projection.pixelRect(), list);
            start = end + 1;
        }
    }
}

}  // namespace frontend
