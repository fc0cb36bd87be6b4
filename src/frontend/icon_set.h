#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace frontend {

// A set of single-colour vector icons in Iconify's JSON form (SVG bodies on one square canvas, aliases
// naming other icons), as scripts/setup.sh installs the game's set. Read-only once made.
class IconSet {
public:
    IconSet() = default;
    // A missing or malformed file is logged and gives an empty set.
    static IconSet Load(const std::filesystem::path& file);
    static IconSet Parse(const nlohmann::json& document, std::string_view source);
    // The set the build was pointed at (CMake's OSTIV_ICON_SET_DIR), read once per process.
    static const IconSet& Installed();

    bool Contains(std::string_view name) const;
    // The icon as a whole SVG document drawn in white on a transparent canvas; none when the set lacks it.
    std::optional<std::string> Svg(std::string_view name) const;
    size_t size() const { return bodies_.size(); }

private:
    // The body of the icon or of the icon its alias names (aliases of aliases too); nullptr when none.
    const std::string* Body(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> bodies_;
    std::map<std::string, std::string, std::less<>> aliases_;
    int width_ = 512;
    int height_ = 512;
};

}  // namespace frontend
