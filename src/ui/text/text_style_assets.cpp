/*
 * Reads one JSON document and feeds its two lists to the engine's shader and gradient registries.
 * Load checks the shape of the whole document first, then RegisterEach runs a callback per entry,
 * which reports a bad entry by throwing. Each entry is guarded separately, so one failure does not
 * keep the later entries from being registered.
 */
#include "ui/text/text_style_assets.h"

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/fx/shader.h"
#include "engine/platform/log.h"
#include "engine/scene/guarded_call.h"
#include "engine/text/color_gradient.h"
#include "engine/text/label_layout.h"
#include "engine/text/rich_text.h"

namespace game {

namespace {

constexpr const char* kFileName = "TextStyleAssets.json";

// Throws when the corner is missing, is not a string or does not parse as a colour; the guard in
// RegisterEach turns this into one skipped entry.
engine::Vector4 Color(const nlohmann::json& entry, const char* corner) {
    const auto color = engine::ParseHexColor(engine::DecodeUtf8(entry.at(corner).get<std::string>()));
    if (!color) throw std::runtime_error(std::string(corner) + " is no #RRGGBB[AA] colour");
    return *color;
}

// Runs registerEntry on each entry of the list, which throws on a malformed one.
template <class Register>
int RegisterEach(const nlohmann::json& document, const char* list, Register registerEntry) {
    int registered = 0;
    const auto entries = document.find(list);
    // An absent list is valid and counts as no entries.
    if (entries == document.end()) return 0;
    for (size_t i = 0; i < entries->size(); ++i) {
        const std::string what = std::string(kFileName) + ": reading " + list + "[" + std::to_string(i) +
                                 "] (the entry is skipped)";
        // The count goes up only when the guarded call reports success, so skipped entries are
        // left out of Load's result.
        if (engine::GuardedCall(what, [&] { registerEntry((*entries)[i]); })) ++registered;
    }
    return registered;
}

}  // namespace

int TextStyleAssets::Load(const std::filesystem::path& contentFolder) {
    const std::filesystem::path path = contentFolder / kFileName;
    std::ifstream in(path);
    if (!in) {
        engine::Log::Error("Text style assets {} are missing; titles draw without shine and gradients",
                           path.string());
        return 0;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // catches.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    // The object test has to precede the value() calls, which throw on anything but an object. A
    // list that is absent passes as an empty array; one of another type rejects the whole
    // document.
    if (document.is_discarded() || !document.is_object() ||
        !document.value("Shaders", nlohmann::json::array()).is_array() ||
        !document.value("Gradients", nlohmann::json::array()).is_array()) {
        engine::Log::Error("Text style assets {} are malformed; titles draw without shine and gradients",
                           path.string());
        return 0;
    }
    // Name is required; an entry without Properties or RenderQueue gets an empty list and the
    // transparent queue.
    int registered = RegisterEach(document, "Shaders", [](const nlohmann::json& entry) {
        engine::Shader::Register(std::make_shared<const engine::Shader>(
            entry.at("Name").get<std::string>(), entry.value("Properties", std::vector<std::string>{}),
            entry.value("RenderQueue", engine::Shader::kTransparentQueue)));
    });
    // The four corners are parsed before Register is entered, so a gradient with one bad corner is
    // not registered in part.
    registered += RegisterEach(document, "Gradients", [](const nlohmann::json& entry) {
        engine::ColorGradientPresets::Register({entry.at("Name").get<std::string>(), Color(entry, "TopLeft"),
                                                Color(entry, "TopRight"), Color(entry, "BottomLeft"),
                                                Color(entry, "BottomRight")});
    });
    return registered;
}

}  // namespace game
