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

// A size class of the art: the side its icons are rasterised at, and how tall they stand in the arena
// (world units, from the feet up).
struct IconSizeClass {
    int pixels = 64;
    float worldHeight = 1.0f;
};

// How one sprite id is drawn: an icon of the installed set in a tint, rasterised in a size class, with an
// outline (the art's default when none is given); heading is where the art points (degrees
// counter-clockwise from the screen's right), so a projectile can be turned along its flight.
struct IconArtEntry {
    std::string icon;
    engine::Color32 tint;
    std::string sizeClass;
    std::optional<engine::Color32> outline;
    float headingDegrees = 0.0f;
};

// The designers' choice of art for every sprite id the game draws, read from "IconArt.json". No code names
// an icon: ids the file lacks draw as a placeholder.
class IconArt {
public:
    using Entries = std::map<std::string, IconArtEntry, std::less<>>;
    using SizeClasses = std::map<std::string, IconSizeClass, std::less<>>;

    IconArt() = default;
    // A missing or malformed file, or a malformed entry, is logged; what was well formed stands.
    static IconArt Load(const std::filesystem::path& file);
    static IconArt Parse(const nlohmann::json& document, std::string_view source);

    // nullptr for an id the art lacks.
    const IconArtEntry* Find(std::string_view id) const;
    // nullptr for a class the art lacks.
    const IconSizeClass* FindSizeClass(std::string_view name) const;
    const Entries& entries() const { return entries_; }
    const SizeClasses& sizeClasses() const { return sizeClasses_; }
    engine::Color32 outline() const { return outline_; }
    engine::Color32 placeholder() const { return placeholder_; }

private:
    Entries entries_;
    SizeClasses sizeClasses_;
    engine::Color32 outline_{20, 20, 20, 255};
    engine::Color32 placeholder_{154, 154, 154, 255};
};

}  // namespace frontend
