#pragma once

#include <memory>
#include <string>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/cancellation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace game {

struct FreeGoldConfigSO;

// The shop's free gold row: free gold once every FreeInterval minutes (UTC), and while the free claim
// waits up to AdsLimitPerDay gold grants for rewarded ads, counted in the "AdsFreeGoldCount" preference,
// which only the free claim sets back to 0. A countdown to the next free claim runs while it waits.
// Main thread only.
class ShopFreeGoldPack : public engine::Behaviour {
public:
    static constexpr const char* AdsFreeGoldCount = "AdsFreeGoldCount";

    // The display group of the tab that holds the row: no countdown text while it is see-through.
    engine::ObjectLink<engine::CanvasGroup> canvasGroup;
    // The configuration holder's when the host sets none.
    std::shared_ptr<FreeGoldConfigSO> configSO;
    engine::ObjectLink<engine::Button> freeButton;
    engine::ObjectLink<engine::Button> adsButton;
    engine::ObjectLink<engine::Text> nextFreeTimeText;
    engine::ObjectLink<engine::Text> adsCountText;
    engine::ObjectLink<engine::Text> goldAmountText;
    engine::ObjectLink<engine::GameObject> nextFreeTimeGO;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("canvasGroup", self.canvasGroup);
        v.Member("freeButton", self.freeButton);
        v.Member("adsButton", self.adsButton);
        v.Member("nextFreeTimeText", self.nextFreeTimeText);
        v.Member("adsCountText", self.adsCountText);
        v.Member("goldAmountText", self.goldAmountText);
        v.Member("nextFreeTimeGO", self.nextFreeTimeGO);
    }

    // The save record's last free claim is FreeInterval minutes ago or more; never claimed, or an unreadable
    // time, counts as long ago. False without a save record.
    static bool IsFreeGoldReady(const FreeGoldConfigSO& config);
    // Gold ad grants since the last free claim.
    static int GetAdsCount();

    bool CanClaimFreeGold() const;
    void SetupButtonState(bool updateCountdown);
    void UpdateNextFreeTimeText();
    void CooldownAction(const std::string& text);
    void OnCompleteAction();
    void RefreshLocalizedCooldownText();
    void OnLanguageChanged(std::string language);
    void OnFreeButtonClicked();
    void OnAdsButtonClicked();
    void OnVideoRewarded();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    std::string cooldownText_;
    // Shared so that the row can be copied from its template; a copy gets its own in OnCloned.
    std::shared_ptr<engine::CancellationTokenSource> countdownCancellation_ =
        std::make_shared<engine::CancellationTokenSource>();
};

}  // namespace game
