#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/economy_type.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class TemplateLibrary;
}  // namespace engine

namespace game {

// The drop object template of a currency, named by its asset; prefab is the object once bound.
struct EconomyDropTemplate {
    std::string name;
    EconomyType economyType = EconomyType::Gold;
    engine::Ref<engine::GameObject> prefab;
};

// Drop templates by currency. Main thread.
class EconomyDatabaseSO {
public:
    std::vector<EconomyDropTemplate> EconomyTemplates;

    void Initialize();
    // Every entry's prefab becomes the library's template of its name (none when the library lacks it).
    void BindTemplates(const engine::TemplateLibrary& library);
    // Builds the lookup first when it is empty; the key currencies fall back to the gold template. nullptr
    // when there is none or it is not bound.
    engine::GameObject* GetPrefab(EconomyType type);

private:
    std::map<EconomyType, size_t> economyDict_;
    bool isInitialized_ = false;
};

}  // namespace game
