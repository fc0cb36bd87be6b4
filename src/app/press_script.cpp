#include "app/press_script.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "app/content_loading.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_driver.h"
#include "ui/layers/layer_manager.h"

namespace app {
namespace {

const engine::GameObject* FindCarrierInTree(const engine::Transform& at, const engine::ComponentTypes& types,
                                            std::string_view typeName) {
    const engine::GameObject* object = at.gameObject();
    if (!object->activeInHierarchy()) return nullptr;
    if (types.IsCarriedBy(typeName, *object)) return object;
    for (int i = 0; i < at.childCount(); ++i) {
        if (const engine::GameObject* found = FindCarrierInTree(*at.GetChild(i), types, typeName))
            return found;
    }
    return nullptr;
}

// The popup on top holds the active control of that name: it is pressed there, not closed.
bool TopPopupHolds(const game::LayerManager& layers, const std::string& name) {
    const game::ShowLayerGroupDataPtr top = layers.TopLayerGroup();
    const engine::GameObject* target = engine::GameObject::Find(name);
    if (!top || target == nullptr || !target->activeInHierarchy()) return false;
    for (game::LayerType layerType : top->LayerTypes) {
        const game::LayerBase* layer = layers.GetLayerBase(layerType);
        if (layer != nullptr && target->transform()->IsChildOf(layer->transform())) return true;
    }
    return false;
}

}  // namespace

const engine::GameObject* PressScript::FindCarrierOfType(std::string_view typeName) {
    const std::shared_ptr<engine::TemplateLibrary>& screens = game::LoadedContent::Current().ScreenTemplates;
    if (!screens) return nullptr;
    for (engine::Scene* scene : engine::World::Current().scenes().All()) {
        for (const engine::Transform* root : scene->rootTransforms()) {
            if (const engine::GameObject* found =
                    FindCarrierInTree(*root, screens->componentTypes(), typeName))
                return found;
        }
    }
    return nullptr;
}

PressScript::PressScript(std::vector<std::string> names, std::ostream& out)
    : names_(std::move(names)), out_(out) {}

void PressScript::Update(int64_t frame, bool menuShown) {
    if (Done() || !menuShown) return;
    if (!menuShownAt_) menuShownAt_ = frame;
    const int64_t since = lastPressAt_.value_or(*menuShownAt_);
    if (frame - since < kFramesBetweenPresses) return;
    // Before the first press the menu's entry checks put up their popups one after another: each is closed
    // as a back press closes it, and the press waits until the layer queue has stayed idle with nothing over
    // the menu for kFramesBetweenPresses frames, so the next check's popup comes up first.
    if (!lastPressAt_) {
        const engine::Ref<game::LayerManager> layers = game::LayerManager::Instance();
        if (!layers || layers->IsShowing()) {
            menuShownAt_ = frame;
            return;
        }
        if (layers->HasPopupGroupOnTop() && !TopPopupHolds(*layers, names_[next_])) {
            layers->CloseLastLayerGroup();
            menuShownAt_ = frame;
            return;
        }
    }
    lastPressAt_ = frame;
    const std::string& name = names_[next_++];
    const engine::GameObject* target = engine::GameObject::Find(name);
    if (target == nullptr) target = FindCarrierOfType(name);
    if (target == nullptr) {
        out_ << fmt::format("press: {} not found at frame {}\n", name, frame);
        notFound_ = true;
        next_ = names_.size();
        return;
    }
    const engine::UiPress press = engine::UiDriver().Press(target->name());
    if (press) {
        out_ << fmt::format("press: {} at frame {}\n", name, frame);
    } else {
        out_ << fmt::format("press: {} missed at frame {}: {}\n", name, frame, press.message);
    }
}

}  // namespace app
