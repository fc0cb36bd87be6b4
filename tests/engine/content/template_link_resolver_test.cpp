/*
 * Checks how links that content gives by template name come to point at templates in a library.
 * Read fills a Config from JSON without the library, then Resolve goes through its members, nested
 * values and lists included, and looks the names up. A name that cannot be matched is handled by
 * mode: LeftEmpty records a problem and goes on, Refused throws.
 */
#include "engine/content/template_link_resolver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/content/template_library.h"
#include "engine/host.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

struct Glow : Behaviour {};

// A configuration as content gives it: links at the top, in a nested value and in a list of them.
struct Effect {
    ObjectLink<GameObject> prefab;
    float scale = 1;
    // Self is deduced, so one list of members can serve const and non-const objects.
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("prefab", self.prefab);
        v.Member("scale", self.scale);
    }
};
struct Config {
    ObjectLink<GameObject> object;
    ObjectLink<Glow> glow;
    Effect effect;
    std::vector<Effect> extras;
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("object", self.object);
        v.Member("glow", self.glow);
        v.Member("effect", self.effect);
        v.Member("extras", self.extras);
    }
};

ComponentTypes GlowTypes() {
    ComponentTypes types;
    types.Register<Glow>("Glow");
    return types;
}

class TemplateLinkResolverTest : public ::testing::Test {
protected:
    TemplateLinkResolverTest() {
        // Plain has no Glow, so a glow link to it finds the template but not the component.
        const auto report = library.Load(nlohmann::json::parse(R"({"templates": [
            {"name": "Spark", "components": [{"type": "Glow"}]},
            {"name": "Plain"}]})"),
                                         "test");
        EXPECT_TRUE(report.errors.empty());
    }

    Config Read(const char* json) {
        Config config;
        json::ReadDocument(nlohmann::json::parse(json), config);
        return config;
    }

    Host host;
    TemplateLibrary library{GlowTypes()};
};

TEST_F(TemplateLinkResolverTest, NamedLinksFindTheirTemplateOrStayEmptyWithTheMemberNamed) {
    struct Case {
        const char* json;
        bool object, glow, effect, extra;  // which links end up set
        std::vector<std::string> problems;
    };
    // A link that is not given is no problem, as the empty document shows. Problems carry the full
    // path to the member, with list items counted from 0, so the second extra is extras[1].
    const std::vector<Case> cases = {
        {R"({"object": "Plain", "glow": "Spark", "effect": {"prefab": "Spark"}, "extras": [{"prefab": "Plain"}]})",
         true,
         true,
         true,
         true,
         {}},
        {R"({"object": "Gone", "effect": {"prefab": "Spark"}, "extras": [{}, {"prefab": "Lost"}]})",
         false,
         false,
         true,
         false,
         {"root.object: no template 'Gone'", "root.extras[1].prefab: no template 'Lost'"}},
        {R"({})", false, false, false, false, {}},
        {R"({"glow": "Plain"})",
         false,
         false,
         false,
         false,
         {"root.glow: template 'Plain' lacks the linked type"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Config config = Read(c.json);
        // The name given here begins the paths in Problems(), as in root.object.
        json::FieldContext context(json::NullMember::KeepsDefault, "root");
        TemplateLinkResolver resolver(library, context, MissingTemplate::LeftEmpty);
        resolver.Resolve(config);
        EXPECT_EQ(resolver.Problems(), c.problems);
        EXPECT_EQ(config.object.Get(), c.object ? library.Find("Plain") : nullptr);
        // A component link resolves to the component on the template itself, not on a copy.
        EXPECT_EQ(config.glow.Get(), c.glow ? library.Find("Spark")->GetComponent<Glow>() : nullptr);
        EXPECT_EQ(config.effect.prefab.Get(), c.effect ? library.Find("Spark") : nullptr);
        // True only for exactly one extra that points to Plain, so the row with two extras expects
        // false.
        const bool extra =
            config.extras.size() == 1 && config.extras[0].prefab.Get() == library.Find("Plain");
        EXPECT_EQ(extra, c.extra);
    }
}

TEST_F(TemplateLinkResolverTest, UnderRefusalTheFirstMissingTemplateFailsTheValue) {
    // Both kinds of miss throw: no such template, and a template without the linked type.
    for (const char* json : {R"({"effect": {"prefab": "Gone"}})", R"({"glow": "Plain"})"}) {
        Config config = Read(json);
        json::FieldContext context;
        TemplateLinkResolver resolver(library, context, MissingTemplate::Refused);
        EXPECT_THROW(resolver.Resolve(config), json::FieldError) << json;
    }
    Config named = Read(R"({"effect": {"prefab": "Spark"}})");
    json::FieldContext context;
    // The resolver is a temporary and gone by the next line; the link it set stays usable without
    // it.
    EXPECT_NO_THROW(TemplateLinkResolver(library, context, MissingTemplate::Refused).Resolve(named));
    EXPECT_EQ(named.effect.prefab.Get(), library.Find("Spark"));
}

}  // namespace
}  // namespace engine
