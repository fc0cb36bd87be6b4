#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

#include "engine/json/field_reader.h"

namespace engine {

// The shared look of templates, read from content: colours by name and styles, each a set of component
// fields. A component names its style beside its type ({"type": "Image", "theme": "panel", "fields": ...});
// the style's fields lie beneath the component's own, which win. A component naming no style takes the
// style named like its type, when there is one ("Button": every button's states). A colour member (a name
// ending in "color", in any case, at any depth) may name a palette colour instead of giving four numbers.
//
// File JSON: {"palette": {"name": [r, g, b, a]...}, "styles": {"name": {"member": value...}...}}; a style's
// colours may name palette colours too.
class TemplateTheme {
public:
    // Throws json::FieldError naming the member at fault.
    static TemplateTheme Read(const nlohmann::json& document);

    // The component's fields with the named style (none: empty) beneath them and every palette name
    // replaced by its colour. Throws json::FieldError for an unknown style or colour.
    nlohmann::json Apply(std::string_view style, const nlohmann::json& fields,
                         json::FieldContext& context) const;

    bool HasStyle(std::string_view name) const { return styles_.find(name) != styles_.end(); }

private:
    void ResolveColors(nlohmann::json& value, bool colorMember, json::FieldContext& context) const;

    std::map<std::string, nlohmann::json, std::less<>> palette_;
    std::map<std::string, nlohmann::json, std::less<>> styles_;
};

}  // namespace engine
