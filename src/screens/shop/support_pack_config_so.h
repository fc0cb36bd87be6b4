#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "core/iap_category.h"
#include "engine/content/object_link.h"
#include "screens/shop/support_pack_base.h"

namespace engine {
class TemplateLibrary;
}

namespace game {

// One support pack: the store category and the card template that sells it (a screen template's name).
struct SupportPackEntry {
    IAPCategory Category = IAPCategory::None;
    engine::ObjectLink<SupportPackBase> Prefab;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Category", self.Category);
        v.Member("Prefab", self.Prefab);
    }
};

// The card template of each support pack ("SupportPackConfigSO.json"). Main thread.
class SupportPackConfigSO {
public:
    std::vector<SupportPackEntry> supportPacks;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("supportPacks", self.supportPacks);
    }

    // The file with its templates found in the library; a missing or unfit file gives an empty
    // configuration (no pack is offered), a template the library lacks leaves its row out; both logged.
    static std::shared_ptr<SupportPackConfigSO> Load(const std::filesystem::path& folder,
                                                     const engine::TemplateLibrary* templates);

    // Category to template from the rows with a template; the first row of a category wins.
    void BuildCache();
    // The category's template; none when absent. A missing or empty map is built again first.
    SupportPackBase* GetSupportPack(IAPCategory category);
    const std::vector<SupportPackEntry>& GetAllSupportPacks() const { return supportPacks; }
    void RefreshCache() { BuildCache(); }

private:
    std::map<IAPCategory, engine::Ref<SupportPackBase>> _packCache;
};

}  // namespace game
