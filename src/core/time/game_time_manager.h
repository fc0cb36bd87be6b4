#pragma once

#include "core/mono_singleton.h"
#include "core/time/time_event.h"
#include "engine/delegate.h"

namespace game {

// Runs queued actions on the main thread, once per frame in the update. The queue is shared by all
// instances and outlives them: what is queued while no instance exists runs once one updates.
class GameTimeManager : public MonoSingleton<GameTimeManager> {
public:
    // Seconds of game time between raises of OnUpdateRoutine.
    float TimeUpdateRoutine = 2.0f;
    // Raised on the main thread every TimeUpdateRoutine seconds of game time (it stands still while the game
    // is paused and runs faster at double speed).
    TimeEvent OnUpdateRoutine;

    // Any thread. Queues the action for the main thread's next update; an empty action is ignored. Work
    // queued while the queue runs still runs in the same frame. A failing action is passed over without a
    // message and the actions after it wait for the next frame, ahead of anything queued later.
    static void ExecuteOnMainThread(engine::Action action);
    // Main thread. Queues the action after delaySeconds of game time; does nothing without an instance.
    static void DispatchDelayedOnMainThread(engine::Action action, float delaySeconds);

    void Update() override;

private:
    // Runs the queue until it is empty or an action fails. The queue is unlocked while actions run, so a
    // worker that queues never waits on them.
    static void RunQueuedActions();

    float elapsed_ = 0;
};

}  // namespace game
