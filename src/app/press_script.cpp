#include "app/press_script.h"

#include <fmt/format.h>

#include <utility>

#include "engine/scene/game_object.h"
#include "engine/ui/ui_driver.h"
#include "ui/layers/layer_manager.h"

namespace app {

PressScript::PressScript(std::vector<std::string> names, std::ostream& out)
    : names_(std::move(names)), out_(out) {}

void PressScript::Update(int64_t frame, bool menuShown) {
    if (Done() || !menuShown) return;
    if (!menuShownAt_) menuShownAt_ = frame;
    const int64_t since = lastPressAt_.value_or(*menuShownAt_);
    if (frame - since < kFramesBetweenPresses) return;
    // Before the first press the menu's entry checks have put up their popups: they are closed as a back
    // press closes them, and the press waits for the layer queue to be idle.
    if (!lastPressAt_) {
        const engine::Ref<game::LayerManager> layers = game::LayerManager::Instance();
        if (!layers || layers->IsShowing()) return;
        if (layers->HasPopupGroupOnTop()) {
            layers->CloseLastLayerGroup();
            return;
        }
    }
    lastPressAt_ = frame;
    const std::string& name = names_[next_++];
    if (engine::GameObject::Find(name) == nullptr) {
        out_ << fmt::format("press: {} not found at frame {}\n", name, frame);
        notFound_ = true;
        next_ = names_.size();
        return;
    }
    const engine::UiPress press = engine::UiDriver().Press(name);
    if (press) {
        out_ << fmt::format("press: {} at frame {}\n", name, frame);
    } else {
        out_ << fmt::format("press: {} missed at frame {}: {}\n", name, frame, press.message);
    }
}

}  // namespace app
