/*
 * Builds the shared setting of the reward view tests: a test host, a configuration holder with its
 * databases, and one view assembled in code. The constructor fixes the culture and the destructor
 * puts the global settings back, so tests do not influence each other. The static helpers let a
 * test build further views, for example as templates, and the string getters read what a view
 * shows.
 */
#pragma once

#include <memory>
#include <string>

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "config/hero_database.h"
#include "config/rewards/reward_item_so.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/culture.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "reward_views/ui_item_template.h"

namespace game::testing {

// A reward view with an icon, two background images ("frame/a", "frame/b"), a quantity label and both
// markers, over a configuration holder with a reward table and the equipment and hero databases.
struct RewardViewScene {
    // Declared first, so the host exists before the constructor body creates objects and is
    // destroyed after the other members.
    engine::TestHost host;
    std::shared_ptr<RewardItemSO> table = std::make_shared<RewardItemSO>();
    ConfigHolder* holder = nullptr;
    UIItemTemplate* view = nullptr;
    // Bound during member initialisation, before the constructor body switches the culture. Taken
    // any later, it would make the destructor restore en-US.
    const engine::Culture& previousCulture = engine::Culture::Current();

    RewardViewScene() {
        engine::Culture::SetCurrent(engine::Culture::EnUS());
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->RewardItemSO = table;
        holder->EquipmentDatabase = std::make_shared<EquipmentDatabaseSO>();
        holder->HeroDatabase = std::make_shared<HeroDatabaseSO>();
        view = MakeView("view");
        host.Step();
    }
    ~RewardViewScene() {
        // A test may end with the time scale at 0, as the spin test does.
        engine::Time::SetTimeScale(1);
        engine::Culture::SetCurrent(previousCulture);
    }

    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->SetParent(parent, false);
        child->AddComponent<engine::RectTransform>();
        return child;
    }

    // Leaves the scroll rect, the reel content and the reel prefab unset; a slot test has to add
    // them itself.
    static UIItemTemplate* MakeView(const std::string& name) {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->AddComponent<engine::RectTransform>();
        auto* made = root->AddComponent<UIItemTemplate>();
        made->objrewardthuong = Child(root, "normal");
        made->objrewardslot = Child(root, "slot");
        // The markers, icon, frames and label hang below the normal object, so switching that
        // object off hides them while their own activeSelf flags stay as set.
        made->objFirstBonus = Child(made->objrewardthuong.Get(), "first");
        made->objSetBonus = Child(made->objrewardthuong.Get(), "set");
        made->iconImage = Child(made->objrewardthuong.Get(), "icon")->AddComponent<engine::Image>();
        for (const char* frame : {"frame/a", "frame/b"}) {
            auto* background = Child(made->objrewardthuong.Get(), frame)->AddComponent<engine::Image>();
            // The sprite carries the name of its image, which lets a test tell a restored
            // background from a replaced one.
            background->SetSprite(frame);
            made->backgroundImages.emplace_back(background);
        }
        made->quantityText = Child(made->objrewardthuong.Get(), "quantity")->AddComponent<engine::Text>();
        return made;
    }

    std::string Icon() const { return view->iconImage->sprite(); }
    std::string Background(size_t index) const { return view->backgroundImages[index]->sprite(); }
    std::string Quantity() const {
        // Keeps a disabled label apart from an enabled label with an empty text.
        return view->quantityText->enabled() ? view->quantityText->text() : "(hidden)";
    }
};

}  // namespace game::testing
