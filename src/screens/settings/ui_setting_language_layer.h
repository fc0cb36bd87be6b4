#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "screens/settings/language_item_spawner.h"
#include "ui/layers/layer_base.h"

namespace game {

// The language list: a switch picks a language, the apply button makes it the current one and tells the
// screens (OnLanguageChanged). Closing without apply changes nothing. Main thread only.
class UISettingLanguageLayer final : public LayerBase {
public:
    UISettingLanguageLayer() : LayerBase(LayerType::SettingLanguageLayer) {}

    engine::ObjectLink<LanguageItemSpawner> languageItems;
    engine::ObjectLink<engine::Button> applyButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("languageItems", self.languageItems);
        v.Member("applyButton", self.applyButton);
    }

    void InitData() override;
    void OnLanguageSelected(std::string language);
    void OnApplyButtonClicked();
    const std::string& pendingLanguage() const { return pendingLanguage_; }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    std::string pendingLanguage_;
};

}  // namespace game
