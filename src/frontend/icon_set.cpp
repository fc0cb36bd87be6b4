/*
 * Loads an icon set from JSON and builds a standalone SVG document for an icon by name. Parsing
 * keeps bodies and aliases in two maps; a lookup follows aliases until it meets a body, and the
 * SVG is wrapped around that body on the set's canvas. A set that could not be read is empty, so
 * its lookups find nothing.
 */
#include "frontend/icon_set.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/log.h"

namespace frontend {

namespace {

// Aliases chain at most this deep; a longer chain is taken for a loop.
constexpr int kIconAliasDepth = 8;

// A missing, non-integer or non-positive side counts as 512.
int IconCanvasSide(const nlohmann::json& document, const char* key) {
    return document.contains(key) && document[key].is_number_integer() && document[key].get<int>() > 0
               ? document[key].get<int>()
               : 512;
}

}  // namespace

IconSet IconSet::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::Log::Error(
            "Icon set {} is missing (scripts/setup.sh installs it); sprites draw as placeholders",
            file.string());
        return {};
    }
    // Broken JSON comes back as a discarded value instead of an exception, and Parse reports it as
    // holding no icons.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    return Parse(document, file.string());
}

IconSet IconSet::Parse(const nlohmann::json& document, std::string_view source) {
    IconSet set;
    if (!document.is_object() || !document.contains("icons") || !document["icons"].is_object()) {
        engine::Log::Error("Icon set {} holds no icons; sprites draw as placeholders", source);
        return set;
    }
    set.width_ = IconCanvasSide(document, "width");
    set.height_ = IconCanvasSide(document, "height");
    for (const auto& [name, icon] : document["icons"].items()) {
        if (icon.is_object() && icon.contains("body") && icon["body"].is_string())
            set.bodies_.emplace(name, icon["body"].get<std::string>());
    }
    if (document.contains("aliases") && document["aliases"].is_object()) {
        for (const auto& [name, alias] : document["aliases"].items()) {
            if (alias.is_object() && alias.contains("parent") && alias["parent"].is_string())
                set.aliases_.emplace(name, alias["parent"].get<std::string>());
        }
    }
    return set;
}

const IconSet& IconSet::Installed() {
    // Read on the first call and kept for the rest of the process, a failed load included.
    static const IconSet installed = Load(std::filesystem::path(OSTIV_ICON_SET_DIR) / "icons.json");
    return installed;
}

// A body wins over an alias of the same name. At most eight names are looked up, so a body behind
// seven aliases is still found, while a loop such as a to b to a ends in nullptr.
const std::string* IconSet::Body(std::string_view name) const {
    for (int depth = 0; depth < kIconAliasDepth; ++depth) {
        if (const auto body = bodies_.find(name); body != bodies_.end()) return &body->second;
        const auto alias = aliases_.find(name);
        if (alias == aliases_.end()) return nullptr;
        name = alias->second;
    }
    return nullptr;
}

bool IconSet::Contains(std::string_view name) const {
    return Body(name) != nullptr;
}

std::optional<std::string> IconSet::Svg(std::string_view name) const {
    const std::string* body = Body(name);
    if (body == nullptr) return std::nullopt;
    // The set draws in the text colour; the atlas wants white to tint.
    std::string ink = *body;
    constexpr std::string_view kCurrentColor = "currentColor";
    // The search resumes where it replaced; the new text does not contain the old, so the loop
    // ends.
    for (size_t at = ink.find(kCurrentColor); at != std::string::npos; at = ink.find(kCurrentColor, at))
        ink.replace(at, kCurrentColor.size(), "#ffffff");
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width_) + "\" height=\"" +
           std::to_string(height_) + "\" viewBox=\"0 0 " + std::to_string(width_) + " " +
           std::to_string(height_) + "\">" + ink + "</svg>";
}

}  // namespace frontend
