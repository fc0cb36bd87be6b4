/*
 * Loads the support-pack table, resolves its template names to links, and answers lookups by
 * category from a map built out of the rows. Load returns an object on failure too, so callers
 * meet an empty table rather than a null pointer.
 */
#include "screens/shop/support_pack_config_so.h"

#include <string>

#include "config/content_object.h"
#include "engine/content/template_link_resolver.h"
#include "engine/platform/log.h"

namespace game {

std::shared_ptr<SupportPackConfigSO> SupportPackConfigSO::Load(const std::filesystem::path& folder,
                                                               const engine::TemplateLibrary* templates) {
    std::shared_ptr<SupportPackConfigSO> config =
        LoadContentObject<SupportPackConfigSO>(folder, "SupportPackConfigSO");
    if (!config) {
        engine::Log::Error("SupportPackConfigSO: no usable file; no support pack is offered");
        return std::make_shared<SupportPackConfigSO>();
    }
    if (templates == nullptr) {
        engine::Log::Error("SupportPackConfigSO: no screen templates; no support pack is offered");
        // The links cannot be resolved without a library, so the rows are dropped and
        // GetSupportPack then returns null for every category.
        config->supportPacks.clear();
        return config;
    }
    engine::json::FieldContext context(engine::json::NullMember::KeepsDefault, "SupportPackConfigSO");
    engine::TemplateLinkResolver resolver(*templates, context, engine::MissingTemplate::LeftEmpty);
    resolver.Resolve(*config);
    for (const std::string& problem : resolver.Problems())
        engine::Log::Error("{}; the pack is not offered", problem);
    // Must follow Resolve, because BuildCache skips rows whose Prefab is still empty.
    config->BuildCache();
    return config;
}

void SupportPackConfigSO::BuildCache() {
    _packCache.clear();
    for (const SupportPackEntry& entry : supportPacks) {
        if (entry.Prefab) _packCache.try_emplace(entry.Category, entry.Prefab.Get());
    }
}

SupportPackBase* SupportPackConfigSO::GetSupportPack(IAPCategory category) {
    // Only an empty map is rebuilt here; after supportPacks changes under a filled map,
    // RefreshCache is needed.
    if (_packCache.empty()) BuildCache();
    const auto found = _packCache.find(category);
    return found != _packCache.end() ? found->second.Get() : nullptr;
}

}  // namespace game
