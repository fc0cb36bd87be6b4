#pragma once

#include <memory>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle.h"
#include "roguelike/roguelike_offer_popup.h"
#include "roguelike/stat_upgrade_database_so.h"

namespace game::testing {

// A popup that records the slots pressed.
class RecordingOfferPopup final : public RoguelikeOfferPopup {
public:
    void SetupOffer(const std::vector<RoguelikeCard>&, int, int, int) override {}
    void CancelOffer() override {}
    bool HasActiveOffer() const override { return true; }
    void RequestCardSelection(int selectedIndex) override { requested.push_back(selectedIndex); }
    int PicksPerOffer() const override { return 1; }
    int CurrentPicksCount() const override { return 0; }
    bool IsReadyForSelection() const override { return HasActiveOffer(); }
    const std::vector<RoguelikeCard>& CurrentOfferCards() const override { return noCards; }
    std::set<int> GetPickedIndicesSet() const override { return {}; }
    bool IsActiveInScene() const override { return true; }

    std::vector<int> requested;
    std::vector<RoguelikeCard> noCards;
};

// A hidden card object with the pieces of a card view: texts, images, a button, a star effect (a UI particle
// over the sparkles "Fx_Star" and the glow "Fx_Circle_Blur", each an emitter) and a database with epic
// backgrounds. The term table is emptied. Show the card once the view is wired. Made inside a host.
struct UpgradeCardScene {
    engine::GameObject* card = engine::GameObject::Create("card");
    std::shared_ptr<StatUpgradeDatabaseSO> database = std::make_shared<StatUpgradeDatabaseSO>();
    engine::UIParticle* star = nullptr;
    engine::GameObject* sparkles = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
    engine::ParticleSystem* glow = nullptr;

    UpgradeCardScene() {
        engine::Localization::Main().Clear();
        card->AddComponent<engine::RectTransform>();
        card->SetActive(false);
        database->rarityBackgrounds = {{RarityType::Epic, "Card/Epic"},
                                       {RarityType::Legendary, "Card/Legendary"}};
        database->rarityLabelBackgrounds = {{RarityType::Epic, "Label/Epic"},
                                            {RarityType::Legendary, "Label/Legendary"}};
    }
    ~UpgradeCardScene() {
        engine::Localization::Main().Clear();
        engine::Localization::Main().SetLanguage("en");
    }

    engine::GameObject* Child(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->SetParent(parent != nullptr ? parent : card, false);
        child->AddComponent<engine::RectTransform>();
        return child;
    }
    engine::Text* Text(const char* name) { return Child(name)->AddComponent<engine::Text>(); }
    engine::Image* Image(const char* name, const char* sprite = "") {
        engine::Image* image = Child(name)->AddComponent<engine::Image>();
        image->SetSprite(sprite);
        return image;
    }
    engine::Button* Button() { return Child("select")->AddComponent<engine::Button>(); }
    // The star effect under parent (the card by default; nullptr for one outside any card).
    engine::UIParticle* StarEffect(engine::GameObject* parent) {
        engine::GameObject* root = engine::GameObject::Create("star");
        if (parent != nullptr) root->SetParent(parent, false);
        star = root->AddComponent<engine::UIParticle>();
        sparkles = Child("Fx_Star", root);
        sparkle = sparkles->AddComponent<engine::ParticleSystem>();
        glow = Child("Fx_Circle_Blur", root)->AddComponent<engine::ParticleSystem>();
        return star;
    }
    static void Term(const char* language, const char* key, const char* text) {
        engine::Localization::Main().SetTerm(language, key, text);
    }
};

}  // namespace game::testing
