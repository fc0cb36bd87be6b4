/*
 * Rebuilds the settings' language list by cloning one template item per language name, and passes
 * a later refresh on to the items it built. The links in spawnedItems tie the methods together:
 * Spawn replaces them, RefreshItems walks them and OnCloned redirects them along with the template
 * and the container.
 */
#include "screens/settings/language_item_spawner.h"

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"

namespace game {

void LanguageItemSpawner::Spawn() {
    for (const engine::ObjectLink<UILanguageItem>& item : spawnedItems)
        if (UILanguageItem* built = item.Get()) engine::DestroyImmediate(built->gameObject());
    // Cleared before the check below, so a missing template or container leaves the list empty
    // rather than holding links to destroyed items.
    spawnedItems.clear();
    UILanguageItem* original = itemTemplate.Get();
    engine::Transform* container = languageItemContainer.Get();
    if (original == nullptr || container == nullptr) return;
    for (const std::string& language : languages) {
        UILanguageItem* item = engine::Instantiate(*original, container);
        item->SetLanguage(language);
        // Must follow SetLanguage: SetData compares the name the item holds with the current
        // language.
        item->SetData();
        item->gameObject()->SetActive(true);
        spawnedItems.emplace_back() = item;
    }
}

void LanguageItemSpawner::RefreshItems() {
    for (const engine::ObjectLink<UILanguageItem>& item : spawnedItems)
        if (UILanguageItem* built = item.Get()) built->SetData();
}

void LanguageItemSpawner::OnCloned(const engine::CloneMap& clones) {
    itemTemplate.Remap(clones);
    languageItemContainer.Remap(clones);
    for (engine::ObjectLink<UILanguageItem>& item : spawnedItems) item.Remap(clones);
}

}  // namespace game
