/*
 * Sets up what currency drops need in a test: a loaded template per EconomyType, a database
 * binding type to template, and a pool to take drops from. The constructor builds all three and
 * puts the database on the ConfigHolder, where Template looks it up for Take to pass to the pool.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/config_holder.h"
#include "config/economy_database.h"
#include "core/pool/pool_holder.h"
#include "engine/content/template_library.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "run/economy_control.h"

namespace game::testing {

// The names are indexed by the enum's numeric value, so their order must follow EconomyType, and a
// new currency needs a name here before it is used.
inline const char* DropTemplateName(EconomyType type) {
    static const char* const names[] = {"gold", "exp",        "gem",      "ruby",
                                        "sun",  "silver key", "gold key", "diamond"};
    return names[static_cast<int>(type)];
}

// A drop template per currency (fields over the defaults), bound to an economy database on the
// configuration holder, and the pool holder the drops come from. Needs a host.
class DropTemplates {
public:
    explicit DropTemplates(const nlohmann::json& goldFields = nlohmann::json::object(),
                           const nlohmann::json& otherFields = nlohmann::json::object()) {
        engine::ComponentTypes types;
        EconomyControl::RegisterComponentTypes(types);
        library = std::make_shared<engine::TemplateLibrary>(std::move(types));
        nlohmann::json templates = nlohmann::json::array();
        auto database = std::make_shared<EconomyDatabaseSO>();
        for (int type = 0; type <= static_cast<int>(EconomyType::Diamond); ++type) {
            // The fields are copied because economyType is written over them; a value given by the
            // caller for that key is lost.
            nlohmann::json fields = type == 0 ? goldFields : otherFields;
            fields["economyType"] = type;
            const char* name = DropTemplateName(static_cast<EconomyType>(type));
            templates.push_back(
                {{"name", name}, {"components", {{{"type", "EconomyControl"}, {"fields", fields}}}}});
            database->EconomyTemplates.push_back({name, static_cast<EconomyType>(type), nullptr});
        }
        // Load comes before the binding: the database entries hold a name and a null template
        // until BindTemplates matches them with the filled library.
        library->Load(nlohmann::json{{"templates", templates}}, "drop scene");
        database->BindTemplates(*library);
        // A holder already in the scene is reused and only its database replaced, so other
        // configuration set on it stays.
        holder = ConfigHolder::Instance().Get();
        if (holder == nullptr) holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->EconomyDatabase = database;
        pool = engine::GameObject::Create("pool holder")->AddComponent<PoolHolder>();
    }

    EconomyControl* Template(EconomyType type) const {
        return EconomyControl::TemplateOf(holder->EconomyDatabase.get(), type);
    }
    // A drop of the type from the pool, at the origin.
    EconomyControl* Take(EconomyType type) const {
        return pool->Get(Template(type), nullptr, engine::Vector3(0.0f), engine::IdentityRotation());
    }
    static std::vector<EconomyControl*> Active() {
        std::vector<EconomyControl*> drops;
        EconomyControl::CopyActiveTo(drops);
        return drops;
    }

    std::shared_ptr<engine::TemplateLibrary> library;
    ConfigHolder* holder = nullptr;
    PoolHolder* pool = nullptr;
};

}  // namespace game::testing
