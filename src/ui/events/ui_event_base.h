#pragma once

#include <functional>
#include <string_view>

#include "core/layer_type.h"
#include "core/show_layer_group_data.h"
#include "core/state/game_state.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"

namespace game {

// One check that may open a screen by itself when its game state's screen is up. The event manager plays
// the accepted checks one after another: each check's end (the close of a group listing LayerHide, or
// its own OnEndEvent) runs EndEvent, which plays the next. Main thread only.
class UIEventBase : public engine::Behaviour {
public:
    // The layer whose group's close ends the check; None: it ends itself (or ends the chain).
    LayerType LayerHide = LayerType::None;
    GameState State = GameState::MainMenu;
    // Lowest first; a negative priority also plays at once in a held pass.
    int Priority = 0;
    // Plays only while the main menu layer shows, else 5 frames after the main menu next initialises.
    bool IsPlayRequireMainMenu = false;
    // Run when the check ends; the event manager sets it to play the next check.
    std::function<void()> EndEvent;

    // Whether the check wants to play now.
    virtual engine::Task<bool> CheckRequire() = 0;
    // Opens what the check shows.
    virtual void Play() = 0;
    // The check's name, as the content file and the logs know it.
    virtual std::string_view CheckName() const = 0;

    void PlayWithCheckMainMenu();
    // Ends the check a frame later: runs EndEvent once and stops watching the layers.
    void OnEndEvent();
    bool isWatchingLayers() const { return isWatchingLayers_; }

    void OnDestroy() override;

protected:
    UIEventBase() = default;
    UIEventBase(const UIEventBase& other)
        : engine::Behaviour(other),
          LayerHide(other.LayerHide),
          State(other.State),
          Priority(other.Priority),
          IsPlayRequireMainMenu(other.IsPlayRequireMainMenu) {}

private:
    void OnMainMenuInit();
    void OnHideLayer(ShowLayerGroupData showLayer);
    engine::Task<void> PlayAfterMainMenuInit();
    engine::Task<void> EndAfterAFrame();
    void StopWatchingLayers();

    bool isWatchingLayers_ = false;
};

}  // namespace game
