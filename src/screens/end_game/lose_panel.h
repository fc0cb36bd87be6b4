#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

// The old end screen's panel of a lost run: back to the main menu or replay, each after an interstitial
// when the lose-interstitial rule allows one for the stored lose count. Main thread only.
class LosePanel : public engine::Behaviour {
public:
    static constexpr const char* kInterstitialType = "ad_inter";
    // The reason the replayed run is asked for.
    static constexpr const char* kReplayReason = "replay";

    engine::ObjectLink<engine::Button> mainMenuButton;
    engine::ObjectLink<engine::Button> replayButton;
    engine::ObjectLink<engine::Text> mainMenuText;
    engine::ObjectLink<engine::Text> replayText;
    engine::ObjectLink<engine::Text> titleText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("mainMenuButton", self.mainMenuButton);
        v.Member("replayButton", self.replayButton);
        v.Member("mainMenuText", self.mainMenuText);
        v.Member("replayText", self.replayText);
        v.Member("titleText", self.titleText);
    }

    // Without the remove-ads purchase the stored lose count grows by one.
    void Show();
    void OnMainMenuButtonClick();
    void OnReplayButtonClick();
    // Asks the run orchestration for the same stage again.
    void Replay();

    int loseCount() const { return loseCount_; }

    void OnCloned(const engine::CloneMap& clones) override;

private:
    void BindButtons();

    int loseCount_ = 0;
};

}  // namespace game
