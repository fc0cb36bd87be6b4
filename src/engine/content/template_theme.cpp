/*
 * Reads a theme from JSON and lays its named styles beneath a component's own fields, turning
 * palette names into their four-number colours. Read checks the document, fills the palette first
 * and then resolves each style against it, so the stored styles already hold plain colours. Apply
 * starts from a copy of the chosen style, overwrites it with the component's members and resolves
 * what those bring in. Both use ResolveColors, which walks the JSON recursively, and both report
 * errors through a FieldContext that tracks the member being read.
 */
#include "engine/content/template_theme.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool IsColorMember(std::string_view name) {
    constexpr std::string_view kSuffix = "color";
    if (name.size() < kSuffix.size()) return false;
    // Comparing from the back tests the ending alone: "borderColor" and "COLOR" match, "colors"
    // does not. The cast matters because tolower is undefined for negative char values.
    return std::equal(kSuffix.rbegin(), kSuffix.rend(), name.rbegin(), [](char expected, char actual) {
        return expected == std::tolower(static_cast<unsigned char>(actual));
    });
}

bool IsColorValue(const nlohmann::json& value) {
    return value.is_array() && value.size() == 4 &&
           std::all_of(value.begin(), value.end(),
                       [](const nlohmann::json& part) { return part.is_number(); });
}

const nlohmann::json& ObjectMember(const nlohmann::json& document, const char* name,
                                   json::FieldContext& context) {
    // Static because the caller gets a reference: a local empty object would be gone on return. A
    // missing section thus reads as an empty one.
    static const nlohmann::json kNone = nlohmann::json::object();
    const auto found = document.find(name);
    if (found == document.end()) return kNone;
    if (!found->is_object()) {
        json::FieldContext::Step step(context, name);
        context.Fail("expected an object");
    }
    return *found;
}

}  // namespace

TemplateTheme TemplateTheme::Read(const nlohmann::json& document) {
    json::FieldContext context(json::NullMember::Rejected, "theme");
    if (!document.is_object()) context.Fail("expected an object with \"palette\" and \"styles\"");
    TemplateTheme theme;
    const nlohmann::json& palette = ObjectMember(document, "palette", context);
    const nlohmann::json& styles = ObjectMember(document, "styles", context);
    {
        json::FieldContext::Step step(context, "palette");
        for (const auto& [name, color] : palette.items()) {
            json::FieldContext::Step entry(context, name.c_str());
            if (!IsColorValue(color)) context.Fail("expected four numbers");
            theme.palette_.emplace(name, color);
        }
    }
    json::FieldContext::Step step(context, "styles");
    for (const auto& [name, fields] : styles.items()) {
        json::FieldContext::Step entry(context, name.c_str());
        if (!fields.is_object()) context.Fail("expected an object of fields");
        nlohmann::json resolved = fields;
        // The palette must be complete by now. An unknown colour in a style fails here, at load,
        // even if no component uses that style.
        theme.ResolveColors(resolved, false, context);
        theme.styles_.emplace(name, std::move(resolved));
    }
    return theme;
}

nlohmann::json TemplateTheme::Apply(std::string_view style, const nlohmann::json& fields,
                                    json::FieldContext& context) const {
    nlohmann::json merged = nlohmann::json::object();
    if (!style.empty()) {
        const auto found = styles_.find(style);
        if (found == styles_.end()) context.Fail("no theme style named '" + std::string(style) + "'");
        merged = found->second;
    }
    if (fields.is_object()) {
        // Members are replaced whole, not merged deeper: a style's {"a": {"x": 1, "y": 2}} under a
        // component's {"a": {"x": 3}} gives {"a": {"x": 3}}.
        for (const auto& [name, value] : fields.items()) merged[name] = value;
    } else if (!fields.is_null()) {
        return fields;  // not an object: the component's reader reports it
    }
    ResolveColors(merged, false, context);
    return merged;
}

void TemplateTheme::ResolveColors(nlohmann::json& value, bool colorMember,
                                  json::FieldContext& context) const {
    if (value.is_string() && colorMember) {
        const std::string& name = value.get_ref<const std::string&>();
        const auto found = palette_.find(name);
        if (found == palette_.end()) context.Fail("no theme colour named '" + name + "'");
        // This assignment destroys the string that name refers to, so name must not be used after
        // it.
        value = found->second;
    } else if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            json::FieldContext::Step step(context, name.c_str());
            // Each member's own name decides anew, so in {"color": {"label": "red"}} the text
            // "red" stays. Arrays instead pass the flag on to their elements.
            ResolveColors(member, IsColorMember(name), context);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            json::FieldContext::Step step(context, i);
            ResolveColors(value[i], colorMember, context);
        }
    }
}

}  // namespace engine
