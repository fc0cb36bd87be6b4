#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/main_menu/consume_heart_anim.h"
#include "ui/layers/layer_base.h"
#include "ui/widgets/bars/image_slider.h"

namespace game {

struct ProgressionMilestoneConfig;

// The energy bar at the top of the menus: the balance against the recovery cap ("7/5" after a grant above
// it), a fill bar, the countdown to the next point (or the full label), the add-energy button, the drop
// played when the balance goes down and a "+N" that floats up when energy arrives. The whole bar shows
// only once the progression unlocks energy. Main thread only.
class UIHeartLayer : public LayerBase {
public:
    static constexpr const char* kReceivedFeedbackName = "EnergyReceivedFeedback";
    static constexpr float kReceivedFeedbackSeconds = 0.8f;
    static constexpr float kReceivedFeedbackRise = 50;

    UIHeartLayer() : LayerBase(LayerType::HeartLayer) {}

    engine::ObjectLink<engine::Text> currentHeartText;
    engine::ObjectLink<ImageSlider> energySlider;
    engine::ObjectLink<engine::Text> cooldownText;
    engine::ObjectLink<engine::GameObject> cooldownGroup;
    engine::ObjectLink<engine::Button> addHeartButton;
    engine::ObjectLink<engine::GameObject> addHeartGO;
    engine::ObjectLink<engine::GameObject> canvasPanel;
    engine::ObjectLink<ConsumeHeartAnim> consumeHeartAnim;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("currentHeartText", self.currentHeartText);
        v.Member("energySlider", self.energySlider);
        v.Member("cooldownText", self.cooldownText);
        v.Member("cooldownGroup", self.cooldownGroup);
        v.Member("addHeartButton", self.addHeartButton);
        v.Member("addHeartGO", self.addHeartGO);
        v.Member("canvasPanel", self.canvasPanel);
        v.Member("consumeHeartAnim", self.consumeHeartAnim);
    }

    using LayerBase::InitData;
    void InitData() override;
    void ShowLayerAsync() override;

    // Unlock, balance, button, and a fresh countdown from the energy system.
    void RefreshHeartUI();
    // The bar shows exactly while the progression has energy unlocked.
    void UpdateUnlock();
    // "balance/cap" and the fill; the drop plays when the balance went down from what the label showed.
    void UpdateHeartTxt();
    void UpdateButton();
    // Opens the buy-energy popup unless the shop is showing.
    void OnAddHeartButtonClicked();

    void OnMilestoneUnlocked(const ProgressionMilestoneConfig& milestone, int index);
    void OnHeartCoolDownAction(const std::string& text);
    void OnHeartDataChange();
    void OnLanguageChanged(const std::string& language);
    // A "+amount" rising 50 units over 0.8 s of unscaled time as it fades, above the balance.
    void OnEnergyReceived(int amount);

    bool unlocked() const { return unlocked_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void ShowFullLabelWhenFull();

    bool unlocked_ = false;
    bool newLevelSubscribed_ = false;
    // The bar the energy system's received-energy action calls.
    static inline const UIHeartLayer* energyReceiver_ = nullptr;
};

}  // namespace game
