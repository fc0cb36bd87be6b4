/*
 * Reads the table of sprite art from JSON and answers lookups by sprite id or size class. Loading
 * opens the file and hands the document to the parser, which takes the default colours, then the
 * size classes, then the sprites, since a sprite is checked against the classes already accepted.
 * A bad part is logged and left out while the rest is kept.
 */
#include "frontend/icon_art.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "frontend/draw_styles.h"

namespace frontend {

namespace {

// None unless pixels is an integer from 4 to 512 and worldHeight a number above zero; a side
// written as 64.0 is refused.
std::optional<IconSizeClass> ParseIconSizeClass(const nlohmann::json& value) {
    if (!value.is_object() || !value.contains("pixels") || !value.contains("worldHeight"))
        return std::nullopt;
    const nlohmann::json& pixels = value["pixels"];
    const nlohmann::json& height = value["worldHeight"];
    if (!pixels.is_number_integer() || !height.is_number()) return std::nullopt;
    IconSizeClass size{pixels.get<int>(), height.get<float>()};
    // Larger cells would make atlases no renderer takes.
    if (size.pixels < 4 || size.pixels > 512 || !(size.worldHeight > 0)) return std::nullopt;
    return size;
}

// None refuses the whole sprite: icon, size and tint are required, and size must name an accepted
// class. An optional key that is present but malformed refuses it too, rather than falling back to
// a default.
std::optional<IconArtEntry> ParseIconArtEntry(const nlohmann::json& value,
                                              const IconArt::SizeClasses& sizes) {
    if (!value.is_object()) return std::nullopt;
    // Points into value itself, so the string is read without a copy and lives as long as value
    // does.
    const auto text = [&value](const char* key) -> const std::string* {
        return value.contains(key) && value[key].is_string() ? &value[key].get_ref<const std::string&>()
                                                             : nullptr;
    };
    const std::string* icon = text("icon");
    const std::string* size = text("size");
    if (icon == nullptr || icon->empty() || size == nullptr || !sizes.contains(*size) ||
        !value.contains("tint"))
        return std::nullopt;
    const std::optional<engine::Color32> tint = ParseHexColor(value["tint"]);
    if (!tint) return std::nullopt;
    // Without an outline of its own the entry holds none, and the atlas puts in the art's default
    // later.
    IconArtEntry entry{*icon, *tint, *size, std::nullopt, 0.0f};
    if (value.contains("outline")) {
        entry.outline = ParseHexColor(value["outline"]);
        if (!entry.outline) return std::nullopt;
    }
    if (value.contains("heading")) {
        if (!value["heading"].is_number()) return std::nullopt;
        entry.headingDegrees = value["heading"].get<float>();
    }
    return entry;
}

}  // namespace

IconArt IconArt::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::Log::Error("Icon art {} is missing; every sprite draws as a placeholder", file.string());
        return {};
    }
    // With exceptions off, broken JSON yields a discarded value, which is not an object, so Parse
    // logs it and returns the defaults.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    return Parse(document, file.string());
}

IconArt IconArt::Parse(const nlohmann::json& document, std::string_view source) {
    IconArt art;
    if (!document.is_object()) {
        engine::Log::Error("Icon art {} is no JSON object; every sprite draws as a placeholder", source);
        return art;
    }
    // Each key is paired with the field it sets, so a missing or unreadable colour leaves the
    // initial value in place.
    for (const auto& [key, color] :
         {std::pair{"outline", &art.outline_}, {"placeholder", &art.placeholder_}}) {
        if (!document.contains(key)) continue;
        if (const std::optional<engine::Color32> parsed = ParseHexColor(document[key])) {
            *color = *parsed;
        } else {
            engine::Log::Error("Icon art {}: \"{}\" is no colour; the default stands", source, key);
        }
    }
    if (document.contains("sizeClasses") && document["sizeClasses"].is_object()) {
        for (const auto& [name, value] : document["sizeClasses"].items()) {
            if (const std::optional<IconSizeClass> size = ParseIconSizeClass(value)) {
                art.sizeClasses_.emplace(name, *size);
            } else {
                engine::Log::Error("Icon art {}: size class \"{}\" is malformed and left out", source, name);
            }
        }
    }
    if (document.contains("sprites") && document["sprites"].is_object()) {
        for (const auto& [id, value] : document["sprites"].items()) {
            if (std::optional<IconArtEntry> entry = ParseIconArtEntry(value, art.sizeClasses_)) {
                art.entries_.emplace(id, std::move(*entry));
            } else {
                engine::Log::Error("Icon art {}: sprite \"{}\" is malformed and draws as a placeholder",
                                   source, id);
            }
        }
    }
    return art;
}

// The pointer is into the map, so it holds only as long as this IconArt.
const IconArtEntry* IconArt::Find(std::string_view id) const {
    const auto found = entries_.find(id);
    return found != entries_.end() ? &found->second : nullptr;
}

const IconSizeClass* IconArt::FindSizeClass(std::string_view name) const {
    const auto found = sizeClasses_.find(name);
    return found != sizeClasses_.end() ? &found->second : nullptr;
}

}  // namespace frontend
