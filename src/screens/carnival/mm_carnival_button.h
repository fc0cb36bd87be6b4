#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

// The main menu's carnival button: shown while the event runs or while its end-of-event summary is unseen;
// opens the carnival, and opens it by itself once a UTC day of the carnival's clock when the player is in
// the main menu. It follows the carnival's changes and cleared stages from creation to destruction, also
// while hidden, so it shows again when the event starts. Main thread only.
class MMCarnivalButton : public engine::Behaviour {
public:
    // The stored preference: the UTC day number of the last automatic opening (absent: -1).
    static constexpr const char* AutoOpenDayKey = "carnival_auto_open_utc_day";
    static constexpr const char* Label = "7-Day Carnival";

    engine::ObjectLink<engine::Button> button;
    engine::ObjectLink<engine::Text> titleText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("button", self.button);
        v.Member("titleText", self.titleText);
    }

    // Visibility and label.
    void Refresh();
    // The daily automatic opening, while one is pending: waits for the main menu, then opens at most once
    // per UTC day of the carnival's clock.
    void TryAutoOpenOncePerUtcDay();
    bool IsAutoOpenPending() const { return autoOpenPending_; }

    // No run manager, or the run manager in its main-menu state.
    static bool IsInMainMenu();
    static void Open();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    bool autoOpenPending_ = false;
};

}  // namespace game
