#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/fx/color32.h"

namespace frontend {

// The outline a body is drawn with, flat on the ground around its position.
enum class DrawShape { Circle, Square, Diamond, Triangle };

struct DrawStyle {
    engine::Color32 color;
    DrawShape shape = DrawShape::Circle;
    // The name shown over a boss; empty for others.
    std::string title;
};

// How each template of the arena is drawn without icon art: a colour and a shape per hero, enemy, projectile,
// drop, pet and pet projectile template (the arena tints such a template's placeholder in the colour; the
// shape is read but no longer drawn), a colour per particle effect template (its particles are dots), a
// ground colour per map, each kind with a default for the names it lacks, and the title shown over each boss.
// Read from the designers' "DrawStyles.json".
class DrawStyles {
public:
    // The built-in defaults alone.
    DrawStyles();

    // The file's styles over the defaults. A missing or malformed file, or a malformed entry, is logged
    // and the defaults (or the entries that were well formed) stand.
    static DrawStyles Load(const std::filesystem::path& file);
    static DrawStyles Parse(const nlohmann::json& document, std::string_view source);

    const DrawStyle& Hero(std::string_view templateName) const { return Find(heroes_, templateName, hero_); }
    const DrawStyle& Enemy(std::string_view templateName) const {
        return Find(enemies_, templateName, enemy_);
    }
    const DrawStyle& Projectile(std::string_view templateName) const {
        return Find(projectiles_, templateName, projectile_);
    }
    const DrawStyle& Drop(std::string_view templateName) const { return Find(drops_, templateName, drop_); }
    // The pets' actors (by actor template) and their projectiles.
    const DrawStyle& Pet(std::string_view templateName) const { return Find(pets_, templateName, pet_); }
    const DrawStyle& PetProjectile(std::string_view templateName) const {
        return Find(petProjectiles_, templateName, petProjectile_);
    }
    // The particle style the file gives that template, or null; Particle() is the default.
    const DrawStyle* FindParticle(std::string_view templateName) const;
    const DrawStyle& Particle() const { return particle_; }
    // Attack telegraphs on the ground: the danger zone in this colour (its alpha), the timing zone filling
    // it.
    engine::Color32 Telegraph() const { return telegraph_; }
    engine::Color32 Ground(std::string_view mapName) const;

private:
    using StyleMap = std::map<std::string, DrawStyle, std::less<>>;

    static const DrawStyle& Find(const StyleMap& styles, std::string_view name, const DrawStyle& fallback);

    DrawStyle hero_;
    DrawStyle enemy_;
    DrawStyle projectile_;
    DrawStyle drop_;
    DrawStyle pet_;
    DrawStyle petProjectile_;
    DrawStyle particle_;
    engine::Color32 telegraph_;
    engine::Color32 ground_;
    StyleMap heroes_;
    StyleMap enemies_;
    StyleMap projectiles_;
    StyleMap drops_;
    StyleMap pets_;
    StyleMap petProjectiles_;
    StyleMap particles_;
    std::map<std::string, engine::Color32, std::less<>> grounds_;
};

// "#RRGGBB" or "#RRGGBBAA"; none for anything else.
std::optional<engine::Color32> ParseHexColor(const nlohmann::json& value);

// The template an object was copied from: its name without the "(Clone)" and "-(PoolElement_No.N)"
// endings copies and pools add.
std::string_view TemplateNameOf(std::string_view objectName);

}  // namespace frontend
