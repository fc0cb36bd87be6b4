/*
 * Reads colours, shapes and titles from JSON and looks them up by template or map name. Load opens
 * and parses the file; Parse starts from the built-in values, applies "defaults", then reads the
 * named sections, whose entries can take their shape from those defaults. A malformed entry is
 * logged and skipped, so the rest of the file still counts. Lookups of unlisted names give the
 * fallback or, for particles, null. TemplateNameOf reduces an object's name to the template name
 * it was made from.
 */
#include "frontend/draw_styles.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/log.h"

namespace frontend {

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr std::string_view kPoolSuffix = "-(PoolElement_No.";

// The digit's value from 0 to 15, or -1 for any other character, which ParseHexColor takes as
// malformed.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The match is exact, so "Circle" with a capital is refused like an unknown shape.
std::optional<DrawShape> ParseShape(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "circle") return DrawShape::Circle;
    if (text == "square") return DrawShape::Square;
    if (text == "diamond") return DrawShape::Diamond;
    if (text == "triangle") return DrawShape::Triangle;
    return std::nullopt;
}

// {"color": "#RRGGBB", "shape": "circle", "title": "King Slime"}; a missing shape keeps the fallback's, a
// missing title is none.
std::optional<DrawStyle> ParseStyle(const nlohmann::json& value, const DrawStyle& fallback) {
    // An entry is taken whole or not at all: a bad shape or title rejects it even when its colour
    // is fine. The colour is required and never comes from the fallback.
    if (!value.is_object() || !value.contains("color")) return std::nullopt;
    const std::optional<engine::Color32> color = ParseHexColor(value["color"]);
    if (!color) return std::nullopt;
    DrawStyle style{*color, fallback.shape, {}};
    if (value.contains("shape")) {
        const std::optional<DrawShape> shape = ParseShape(value["shape"]);
        if (!shape) return std::nullopt;
        style.shape = *shape;
    }
    if (value.contains("title")) {
        if (!value["title"].is_string()) return std::nullopt;
        style.title = value["title"].get<std::string>();
    }
    return style;
}

void ReadStyles(const nlohmann::json& document, const char* key, std::string_view source,
                const DrawStyle& fallback, std::map<std::string, DrawStyle, std::less<>>& styles) {
    // A missing section is normal and stays silent; one of the wrong type is logged.
    if (!document.contains(key)) return;
    const nlohmann::json& entries = document[key];
    if (!entries.is_object()) {
        engine::Log::Error("{}: \"{}\" is not an object; its styles are left out", source, key);
        return;
    }
    for (const auto& [name, value] : entries.items()) {
        if (std::optional<DrawStyle> style = ParseStyle(value, fallback)) {
            styles.insert_or_assign(name, *style);
        } else {
            engine::Log::Error(
                "{}: the style of {} \"{}\" needs a \"#RRGGBB\" color, a known shape and a text title; the "
                "default is drawn",
                source, key, name);
        }
    }
}

void ReadDefault(const nlohmann::json& defaults, const char* key, std::string_view source, DrawStyle& style) {
    if (!defaults.contains(key)) return;
    // The current style is both fallback and target, so a "projectile" default with only a colour
    // stays a diamond. It is replaced only after the whole entry has parsed.
    if (std::optional<DrawStyle> read = ParseStyle(defaults[key], style)) {
        style = *read;
    } else {
        engine::Log::Error("{}: the default style of {} is malformed; the built-in one stands", source, key);
    }
}

}  // namespace

std::optional<engine::Color32> ParseHexColor(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    // get_ref throws on a value of another type, so the string check has to come first.
    const std::string& text = value.get_ref<const std::string&>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    // Each turn reads the two digits after position i, skipping the '#'. "#FF8000" runs with i at
    // 0, 2 and 4 and gives 255, 128, 0 with alpha left at 255; the nine-character form adds a turn
    // at 6 that sets alpha.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    return engine::Color32{channels[0], channels[1], channels[2], channels[3]};
}

// These values stand when the file cannot be opened, is not JSON, or leaves a default out or
// malformed.
DrawStyles::DrawStyles()
    : hero_{{70, 160, 255, 255}, DrawShape::Circle, {}},
      enemy_{{220, 60, 50, 255}, DrawShape::Circle, {}},
      projectile_{{255, 230, 120, 255}, DrawShape::Diamond, {}},
      drop_{{230, 230, 230, 255}, DrawShape::Diamond, {}},
      pet_{{255, 200, 60, 255}, DrawShape::Circle, {}},
      petProjectile_{{255, 150, 230, 255}, DrawShape::Diamond, {}},
      particle_{{255, 240, 190, 255}, DrawShape::Square, {}},
      telegraph_{230, 40, 30, 90},
      ground_{90, 120, 80, 255} {}

DrawStyles DrawStyles::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        engine::Log::Error(
            "Draw styles {} could not be opened; every template is drawn in its kind's default",
            file.string());
        return {};
    }
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value,
    // tested below, instead of throwing.
    const nlohmann::json document = nlohmann::json::parse(stream, nullptr, false);
    if (document.is_discarded()) {
        engine::Log::Error("Draw styles {} are not JSON; every template is drawn in its kind's default",
                           file.string());
        return {};
    }
    return Parse(document, file.string());
}

// The source is used only to label log messages, so a document that did not come from a file can
// carry any name.
DrawStyles DrawStyles::Parse(const nlohmann::json& document, std::string_view source) {
    DrawStyles styles;
    if (!document.is_object()) {
        engine::Log::Error("{}: the draw styles are not an object; the defaults stand", source);
        return styles;
    }
    // Indexing a const document by a key it lacks is undefined, so each lookup comes after a
    // contains check.
    if (document.contains("defaults") && document["defaults"].is_object()) {
        const nlohmann::json& defaults = document["defaults"];
        ReadDefault(defaults, "hero", source, styles.hero_);
        ReadDefault(defaults, "enemy", source, styles.enemy_);
        ReadDefault(defaults, "projectile", source, styles.projectile_);
        ReadDefault(defaults, "drop", source, styles.drop_);
        ReadDefault(defaults, "pet", source, styles.pet_);
        ReadDefault(defaults, "petProjectile", source, styles.petProjectile_);
        ReadDefault(defaults, "particle", source, styles.particle_);
        if (defaults.contains("telegraph")) {
            if (std::optional<engine::Color32> telegraph = ParseHexColor(defaults["telegraph"])) {
                styles.telegraph_ = *telegraph;
            } else {
                engine::Log::Error("{}: the telegraph colour is malformed; the built-in one stands", source);
            }
        }
        if (defaults.contains("ground")) {
            if (std::optional<engine::Color32> ground = ParseHexColor(defaults["ground"])) {
                styles.ground_ = *ground;
            } else {
                engine::Log::Error("{}: the default ground colour is malformed; the built-in one stands",
                                   source);
            }
        }
    }
    // The defaults have to be final here, because an entry without a shape copies it from the
    // default at this moment. If "defaults" makes enemies squares, an enemy listed with only a
    // colour is a square too.
    ReadStyles(document, "heroes", source, styles.hero_, styles.heroes_);
    ReadStyles(document, "enemies", source, styles.enemy_, styles.enemies_);
    ReadStyles(document, "projectiles", source, styles.projectile_, styles.projectiles_);
    ReadStyles(document, "drops", source, styles.drop_, styles.drops_);
    ReadStyles(document, "pets", source, styles.pet_, styles.pets_);
    ReadStyles(document, "petProjectiles", source, styles.petProjectile_, styles.petProjectiles_);
    ReadStyles(document, "particles", source, styles.particle_, styles.particles_);
    if (document.contains("maps") && document["maps"].is_object()) {
        for (const auto& [name, value] : document["maps"].items()) {
            std::optional<engine::Color32> ground;
            // A value that is no object, has no ground or has a malformed one leaves ground empty,
            // so all three cases end in the same error.
            if (value.is_object() && value.contains("ground")) ground = ParseHexColor(value["ground"]);
            if (ground) {
                styles.grounds_.insert_or_assign(name, *ground);
            } else {
                engine::Log::Error("{}: map \"{}\" needs a \"#RRGGBB\" ground; the default is drawn", source,
                                   name);
            }
        }
    }
    return styles;
}

// The result refers into the map or to the fallback itself, so it must not outlive either, and a
// temporary must not be passed as fallback.
const DrawStyle& DrawStyles::Find(const StyleMap& styles, std::string_view name, const DrawStyle& fallback) {
    const auto found = styles.find(name);
    return found != styles.end() ? found->second : fallback;
}

// Null lets the caller tell an unlisted particle from a listed one, which a default style would
// hide.
const DrawStyle* DrawStyles::FindParticle(std::string_view templateName) const {
    const auto found = particles_.find(templateName);
    return found != particles_.end() ? &found->second : nullptr;
}

engine::Color32 DrawStyles::Ground(std::string_view mapName) const {
    const auto found = grounds_.find(mapName);
    return found != grounds_.end() ? found->second : ground_;
}

// The result is a view into the characters of objectName, so it is valid only as long as they are.
std::string_view TemplateNameOf(std::string_view objectName) {
    // Suffixes can be stacked, so they are peeled from the end one at a time:
    // "Slime-(PoolElement_No.12)(Clone)" loses "(Clone)", then the pool suffix, and returns
    // "Slime". Each turn shortens the name or returns, so the loop ends.
    for (;;) {
        if (objectName.ends_with(kCloneSuffix)) {
            objectName.remove_suffix(kCloneSuffix.size());
            continue;
        }
        // A pool's copy: "<template>-(PoolElement_No.<id>)".
        const size_t pooled = objectName.rfind(kPoolSuffix);
        // kPoolSuffix does not end in ')', so a name that passes has its closing parenthesis after
        // the suffix and the length below cannot wrap. For "Slime-(PoolElement_No.12)" it is 25 -
        // 5 - 17 - 1 = 2, the id "12".
        if (pooled == std::string_view::npos || !objectName.ends_with(')')) return objectName;
        const std::string_view id = objectName.substr(pooled + kPoolSuffix.size(),
                                                      objectName.size() - pooled - kPoolSuffix.size() - 1);
        // Without a purely numeric id the ending counts as part of the template's own name:
        // "Slime-(PoolElement_No.x)" comes back unchanged.
        if (id.empty() || id.find_first_not_of("0123456789") != std::string_view::npos) return objectName;
        objectName = objectName.substr(0, pooled);
    }
}

}  // namespace frontend
