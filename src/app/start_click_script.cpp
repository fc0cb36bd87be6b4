/*
 * Steps a small state machine once per frame that clears popups with queued back presses, clicks
 * the start button and watches for the in-game state. One frame counter, reset at each input,
 * serves both the pause between inputs and the limit after the click.
 */
#include "app/start_click_script.h"

#include <fmt/format.h>

#include "core/state/game_state_manager.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "frontend/game_window.h"
#include "ui/layers/layer_manager.h"

namespace app {

void StartClickScript::Fail(const char* why) {
    state_ = State::Failed;
    out_ << "ostiv: --click-start: " << why << "\n";
}

void StartClickScript::Update(bool menuShown) {
    if (Finished()) return;
    if (state_ == State::WaitingForMenu) {
        if (!menuShown) return;
        state_ = State::ClearingMenu;
    }
    // The frame that first sees the menu already counts as 1, so the first input goes out on the
    // tenth such update.
    ++framesSinceInput_;
    if (state_ == State::Clicked) {
        const engine::Ref<game::GameStateManager> states = game::GameStateManager::Instance();
        if (states && states->IsState(game::GameState::InGame)) {
            state_ = State::Started;
            out_ << "ostiv: --click-start: a run started\n";
        } else if (framesSinceInput_ > kFramesToStart) {
            Fail("the click on the start button started no run");
        }
        return;
    }
    if (framesSinceInput_ < kFramesBetweenInputs) return;
    framesSinceInput_ = 0;
    const engine::Ref<game::LayerManager> layers = game::LayerManager::Instance();
    if (layers && layers->HasPopupGroupOnTop()) {
        // Six presses are queued at most; a popup still on top at the seventh try ends the script.
        if (++backs_ > kMostBacks) return Fail("Escape does not clear the popups over the main menu");
        window_.QueueBack();
        return;
    }
    engine::GameObject* button = engine::GameObject::Find("StartGameButton");
    const engine::RectTransform* rect =
        button != nullptr ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) return Fail("the main menu shows no start button");
    // The centre is taken in the frame of the click, after the popups are gone, so it matches the
    // button's current placement.
    const engine::Vector2 centre = rect->Placement().Center();
    window_.QueueClick(centre);
    state_ = State::Clicked;
    out_ << fmt::format("ostiv: --click-start: clicked the start button at ({:.0f}, {:.0f})\n", centre.x,
                        centre.y);
}

}  // namespace app
