#pragma once

#include <string>

#include "core/reward_type.h"
#include "engine/content/object_link.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/offers/base_booster.h"

namespace game {

// The sample booster's button on the play screen: the count held, a lock below the configured level, one
// booster used per press and, with none left, the offer popup that sells one for gold or a rewarded ad.
// An ad's reward reaches only the request that asked for it, so no other placement's reward grants a
// booster. Every reference is optional. Main thread only.
class SampleBooster : public BaseBooster {
public:
    static constexpr int kDefaultUnlockLevel = 5;
    static constexpr const char* kLevelTerm = "level";
    static constexpr const char* kAdPlacement = "ad_free_booster";

    engine::ObjectLink<engine::Canvas> boosterCanvas;
    engine::ObjectLink<engine::Image> sampleIcon;
    engine::ObjectLink<engine::Text> sampleAmount;
    engine::ObjectLink<engine::GameObject> plusIcon;
    engine::ObjectLink<engine::ParticleSystem> boosterParticles;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("button", self.button);
        v.Member("boosterLockGO", self.boosterLockGO);
        v.Member("boosterGO", self.boosterGO);
        v.Member("boosterLockText", self.boosterLockText);
        v.Member("boosterCanvas", self.boosterCanvas);
        v.Member("sampleIcon", self.sampleIcon);
        v.Member("sampleAmount", self.sampleAmount);
        v.Member("plusIcon", self.plusIcon);
        v.Member("boosterParticles", self.boosterParticles);
    }

    // The count label and the plus icon, for the sample booster only.
    void SetupAmount(RewardType type);
    void ChangeLockStateBooster() override;
    void ChangeLockText(std::string language);
    void OnButtonClick() override;
    void ExecuteBooster() override;
    void BuyBooster() override;
    void OnBuyBoosterByGold() override;
    void OnBuyBoosterByAds() override;
    void OnVideoRewarded();
    void OnLockButtonClicked();
    void OnUseSampleBooster();
    void OnLockVacuumCleaner(bool locked);
    void IsInteractable(bool interactable);

    int unlockLevel() const { return unlockLevel_; }
    bool interactable() const { return interactable_; }

    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    static int Held();
    int Cost() const;
    void Subscribe(bool subscribe);

    bool interactable_ = true;
    int unlockLevel_ = kDefaultUnlockLevel;
};

}  // namespace game
