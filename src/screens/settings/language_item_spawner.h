#pragma once

#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "screens/settings/ui_language_item.h"

namespace game {

// Builds the language list, one item per name of `languages` in order, from the item template.
class LanguageItemSpawner final : public engine::Behaviour {
public:
    engine::ObjectLink<UILanguageItem> itemTemplate;
    engine::ObjectLink<engine::Transform> languageItemContainer;
    std::vector<std::string> languages;
    std::vector<engine::ObjectLink<UILanguageItem>> spawnedItems;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("itemTemplate", self.itemTemplate);
        v.Member("languageItemContainer", self.languageItemContainer);
        v.Member("languages", self.languages);
        v.Member("spawnedItems", self.spawnedItems);
    }

    // Destroys the items built before at once, then builds the list anew (nothing without a template or
    // a container).
    void Spawn();
    // Every built item's switch to the current language.
    void RefreshItems();

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
