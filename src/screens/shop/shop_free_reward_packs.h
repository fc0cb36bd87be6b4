#pragma once

#include <string>

#include "core/multicast_delegate.h"
#include "core/reward_type.h"
#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/text/time_span.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

struct FreeGemConfigSO;
struct PlayerData;

// A free row of the shop: with `rewardType` Energy the energy pack (energy for rewarded ads under the
// energy system's own quota), with any other the gem pack (free gems once per local date, and gems for
// rewarded ads within a quota that restarts after its cool-down). Refreshes once a second while enabled,
// and when the energy data or the language changes. One ad at a time per row. Main thread only.
class ShopFreeRewardPacks : public engine::Behaviour {
public:
    // The ads button's tint while it takes no touches.
    static inline const engine::Vector4 DisabledAdsButtonColor{205.0f / 255, 205.0f / 255, 205.0f / 255,
                                                               1.0f};

    RewardType rewardType = RewardType::Gem;
    engine::ObjectLink<engine::Button> claimButton;
    engine::ObjectLink<engine::Button> adsButton;
    engine::ObjectLink<engine::Text> amountText;
    engine::ObjectLink<engine::Text> headlineText;
    engine::ObjectLink<engine::GameObject> adsRemainGroup;
    engine::ObjectLink<engine::Text> adsRemainText;
    // The badge of the free gem claim.
    engine::ObjectLink<engine::GameObject> freeClaimNotify;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("rewardType", self.rewardType);
        v.Member("claimButton", self.claimButton);
        v.Member("adsButton", self.adsButton);
        v.Member("amountText", self.amountText);
        v.Member("headlineText", self.headlineText);
        v.Member("adsRemainGroup", self.adsRemainGroup);
        v.Member("adsRemainText", self.adsRemainText);
        v.Member("freeClaimNotify", self.freeClaimNotify);
    }

    // Raised when a free gem was claimed or a gem ad granted.
    static inline MulticastDelegate<> OnGemRewardAvailabilityChanged;

    // A save record and the gem configuration, and no free gem claimed today. A claim dated after today
    // (a clock set back) counts as today's; an empty or unreadable date as none.
    static bool CanClaimFreeGem();
    // Gem ad grants left after a possible quota restart; 0 without a save record or configuration.
    static int GetRemainingGemAds();
    // Restarts the gem ad quota when it is due, and then saves.
    static void ResetGemAdsQuotaIfNeeded(PlayerData& record);
    static engine::TimeSpan GetTimeUntilGemAdsReset(const PlayerData& record, const FreeGemConfigSO& config);
    // "hh:mm:ss", the hours whole and uncapped.
    static std::string FormatDuration(engine::TimeSpan span);
    static std::string GetAdsCooldownText(engine::TimeSpan span);
    static std::string GetLocalDateKey();
    static void ShowAdsCooldownFeedback(engine::TimeSpan span);

    bool IsEnergyPack() const { return rewardType == RewardType::Energy; }
    bool adInFlight() const { return adInFlight_; }

    void Refresh();
    void RefreshGem();
    void RefreshEnergy();
    void UpdateAdsRemain(bool show, int remaining);
    void UpdateHeadline(int remaining, engine::TimeSpan span);
    void SetAdsButtonInteractable(bool interactable);
    void OnClaimClicked();
    void OnAdsClicked();
    void OnGemVideoRewarded();
    void OnEnergyVideoRewarded();
    void OnVideoClosed();
    void OnLanguageChanged(std::string language);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    bool adInFlight_ = false;
    double nextRefreshTime_ = 0;
};

}  // namespace game
