#pragma once

#include <memory>
#include <string>

#include "core/iap_category.h"
#include "engine/content/object_link.h"
#include "engine/delegate.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/cancellation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace game {

// A pack view's countdown to the end of the pack's time limit, then its last-chance text ("ui_lastchance").
// It starts the pack's timer when the pack may be shown and none has started. A purchase of the pack stops
// the countdown; a disabled counter's countdown keeps running. Main thread only.
class PackTimeCounter : public engine::Behaviour {
public:
    // While see-through (alpha 0) the ticks leave the text alone.
    engine::ObjectLink<engine::CanvasGroup> canvasGroup;
    IAPCategory iapCategory = IAPCategory::None;
    engine::ObjectLink<engine::Text> coolDownText;
    // Run when the time limit is found, or becomes, run out; set by the view's owner.
    engine::Action OnLastTimeAction;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("canvasGroup", self.canvasGroup);
        v.Member("iapCategory", self.iapCategory);
        v.Member("coolDownText", self.coolDownText);
    }

    bool isLastChance() const { return isLastChance_; }

    // Starts the timer when due, then counts down to its end or shows the last chance.
    void SetupStarterPackData();
    void CooldownAction(const std::string& text);
    void OnCompleteAction();
    void OnLanguageChanged(std::string language);
    void ActionRewardIAPComplete();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void ShowLastChanceText();

    std::string _productId;
    bool isLastChance_ = false;
    // Shared so that the view can be copied from its template; a copy gets its own in OnCloned.
    std::shared_ptr<engine::CancellationTokenSource> countdownCancellation =
        std::make_shared<engine::CancellationTokenSource>();
};

}  // namespace game
