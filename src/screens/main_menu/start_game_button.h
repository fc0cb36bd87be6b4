#pragma once

#include <optional>
#include <string>

#include "engine/content/object_link.h"
#include "engine/content/vector_fields.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/ui/text.h"
#include "ui/widgets/buttons/button_base.h"

namespace game {

class AnimScaleButton;
struct EnergyMultiplierTier;

// The main menu's start button: it shows what the next run costs and whether the player can pay it, plays
// the run start's reward animations and asks for a campaign run from "home". It never spends energy: the
// run takes its cost once its level is ready. Its static operations are also used by the start-up sequence
// and the bot. Main thread only.
class StartGameButton final : public ButtonBase {
public:
    // The key the start flow holds on the full-screen blocker while an animation step runs.
    static constexpr int kStartFlowBlockerKey = 4;
    // How long the card-pass rewards wait after the press.
    static constexpr float kCardPassRewardDelaySeconds = 0.9f;

    // Every reference is optional.
    engine::ObjectLink<engine::Text> playText;
    engine::ObjectLink<engine::GameObject> energyIcon;
    std::string startSprite;
    std::string needSprite;
    std::string tapSprite;
    // Tap mode: the energy system is not in use yet and runs cost nothing.
    engine::Vector2 tapSize{886.0f, 96.0f};
    float tapTextSizeMax = 48.0f;
    float tapPulseScale = 1.2f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("playText", self.playText);
        v.Member("energyIcon", self.energyIcon);
        v.Member("startSprite", self.startSprite);
        v.Member("needSprite", self.needSprite);
        v.Member("tapSprite", self.tapSprite);
        v.Member("tapSize", self.tapSize);
        v.Member("tapTextSizeMax", self.tapTextSizeMax);
        v.Member("tapPulseScale", self.tapPulseScale);
    }

    // A start button under the menu: an object "StartGameButton" with an image, an engine button, a label
    // "PlayText" and this action, listening once it is built.
    static StartGameButton* BuildUnder(engine::GameObject& menu);

    // True when the energy system is in use and the player cannot play the selected tier (saved index
    // clamped): the balance is below its required energy or cannot pay its cost. A cost below 1 counts as
    // unpayable. False in tap mode and without a save.
    static bool HasInsufficientEnergy();
    // "energy_multiplier_need" for the selected tier and the balance; nothing without an energy system or
    // a save.
    static void TrackEnergyMultiplierNeed();
    // Without a run manager: false. With enough energy: starts a run from "home" and, when it starts,
    // switches the game to InGame and answers true; a refused start answers false. Short of energy: opens
    // the buy-energy popup and answers false.
    static bool TryStartGame();

    // Label, energy icon, face, tap layout, idle pulse and pressability from the energy state.
    void Refresh();
    // Tap mode's size, label size and position and pulse scale, or the laid-out ones; nothing when that
    // mode is already applied.
    void ApplyTapMode(bool tapMode);
    // The laid-out size, label size and position and pulse scale, taken once.
    void CacheLayout();

    void OnButtonClicked() override;
    // The run start: the reward animations when the run can start, then the start; a start that did not
    // happen refreshes the button. A failure is logged, releases the blocker and refreshes the button.
    engine::Task<> StartGameFlowAsync(bool canStart);
    // The card-pass rewards granted at a run start, shown 0.9 s after the press behind the blocker.
    engine::Task<> PlayCardPassRewardAsync();
    // The piggy bank's energy fly from the button, behind the blocker.
    engine::Task<> PlayPiggyBankEnergyFlyAsync();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void OnLanguageChanged(std::string language);
    AnimScaleButton* Pulse() const;

    bool layoutCached_ = false;
    engine::Vector2 normalSize_{};
    float normalTextSizeMax_ = 0.0f;
    engine::Vector2 normalTextPosition_{};
    float normalPulseScale_ = 1.0f;
    std::optional<bool> appliedTapMode_;
};

}  // namespace game
