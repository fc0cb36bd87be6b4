#pragma once

#include <cstdint>
#include <vector>

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/text/time_span.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "pets/pet_command_result.h"
#include "screens/pets/pet_rarity_rate_view.h"
#include "ui/layers/layer_base.h"
#include "ui/widgets/bars/image_slider.h"

namespace game {

// The summon screen: one or ten summons paid with eggs or Gems, the tutorial's free summon and the ad
// summon within its quota, the summon level and the rate panel paged by level. Each summon is carried out
// by the pet system; its rolls go to the egg popup and, when it asks, to the reward summary. A summon runs
// one at a time (summoning lasts until its presentation is released) and an ad request pending disables
// every button. A late answer after the layer was destroyed or hidden shows nothing. Main thread only.
class UIPetSummonLayer final : public LayerBase {
public:
    static constexpr int SingleCount = 1;
    static constexpr int BatchCount = 10;
    static constexpr const char* AdPlacement = "ad_pet_summon";

    engine::ObjectLink<engine::Button> adsButton;
    engine::ObjectLink<engine::Text> adsRemaining;
    engine::ObjectLink<engine::Text> adsCaption;
    engine::ObjectLink<engine::Button> summonX1Button;
    engine::ObjectLink<engine::Image> summonX1Icon;
    engine::ObjectLink<engine::Text> summonX1Cost;
    engine::ObjectLink<engine::GameObject> summonX1Noti;
    engine::ObjectLink<engine::Button> summonX10Button;
    engine::ObjectLink<engine::Image> summonX10Icon;
    engine::ObjectLink<engine::Text> summonX10Cost;
    engine::ObjectLink<engine::GameObject> summonX10Noti;
    engine::ObjectLink<engine::Button> freeSummonButton;
    Sprite gemIcon{};
    Sprite eggIcon{};
    engine::ObjectLink<engine::Image> eggImage;
    engine::ObjectLink<engine::Text> levelText;
    engine::ObjectLink<ImageSlider> levelProgressSlider;
    engine::ObjectLink<engine::Text> currentLevelSummon;
    engine::ObjectLink<engine::Button> levelButton;
    engine::ObjectLink<engine::Button> closeLevelButton;
    engine::ObjectLink<engine::GameObject> levelInfo;
    engine::ObjectLink<engine::Button> backButton;
    engine::ObjectLink<engine::Button> nextButton;
    engine::ObjectLink<engine::Text> currentLevelInfo;
    std::vector<engine::ObjectLink<PetRarityRateView>> rarityViews;
    engine::ObjectLink<engine::Button> returnButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("adsButton", self.adsButton);
        v.Member("adsRemaining", self.adsRemaining);
        v.Member("adsCaption", self.adsCaption);
        v.Member("summonX1Button", self.summonX1Button);
        v.Member("summonX1Icon", self.summonX1Icon);
        v.Member("summonX1Cost", self.summonX1Cost);
        v.Member("summonX1Noti", self.summonX1Noti);
        v.Member("summonX10Button", self.summonX10Button);
        v.Member("summonX10Icon", self.summonX10Icon);
        v.Member("summonX10Cost", self.summonX10Cost);
        v.Member("summonX10Noti", self.summonX10Noti);
        v.Member("freeSummonButton", self.freeSummonButton);
        v.Member("gemIcon", self.gemIcon);
        v.Member("eggIcon", self.eggIcon);
        v.Member("eggImage", self.eggImage);
        v.Member("levelText", self.levelText);
        v.Member("levelProgressSlider", self.levelProgressSlider);
        v.Member("currentLevelSummon", self.currentLevelSummon);
        v.Member("levelButton", self.levelButton);
        v.Member("closeLevelButton", self.closeLevelButton);
        v.Member("levelInfo", self.levelInfo);
        v.Member("backButton", self.backButton);
        v.Member("nextButton", self.nextButton);
        v.Member("currentLevelInfo", self.currentLevelInfo);
        v.Member("rarityViews", self.rarityViews);
        v.Member("returnButton", self.returnButton);
    }

    UIPetSummonLayer() : LayerBase(LayerType::PetSummonLayer) {}

    // The enabled summon screen, none when there is none.
    static UIPetSummonLayer* Active() { return active_.Get(); }
    static void ClearActive() { active_ = nullptr; }

    // The free button's rectangle, else the single summon's; none without either.
    engine::RectTransform* FreeSummonButtonTarget() const;
    engine::RectTransform* ReturnButtonTarget() const;

    void InitData() override;
    void ShowLayerAsync() override;
    void HideLayerAsync() override;
    void OnStackClear() override;

    // Redraws the level, costs, ad quota, badges and buttons from the save.
    void Refresh();
    // Egg when the eggs cover count units, else Gem.
    static PetSummonPayment ResolvePayment(int count);
    // The egg cost of one summon: EggSingleCost, at least 1 (1 without a database).
    static int EggUnitCost();
    // The ad cooldown caption: whole hours (any number of digits), minutes and seconds.
    static std::string FormatAdCooldown(engine::TimeSpan remaining);

    // Button handlers.
    void Ads();
    void Single();
    void Batch();
    void Free();
    void ShowInfo();
    void HideInfo();
    void ShowPreviousInfoLevel();
    void ShowNextInfoLevel();
    void ReturnToPets();

    // The asynchronous summon; a second one while one runs returns at once.
    void Summon(PetSummonPayment payment, int count);
    // Opens the egg popup with the rolls; false (nothing opened) without rolls or a layer manager.
    bool PresentRewards(const std::vector<PetRollResult>& rolls);
    // Ends the presentation: the buttons come back.
    void ReleaseRewardPresentation();

    bool summoning() const { return summoning_; }
    int infoLevel() const { return infoLevel_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::Task<void> SummonAsync(PetSummonPayment payment, int count);
    void OnAdSummonCompleted(const PetCommandResult& result);
    bool TryOpenShopForInsufficientGem(PetSummonPayment payment) const;
    void EnsureFreeSummonButton();
    void RefreshSummonLevel(int64_t totalXp);
    void RefreshAds(int remaining, int perCycle, engine::TimeSpan resetRemaining, bool canAct);
    void RefreshInfo();
    void ChangeInfoLevel(int step);
    void BindButtons(bool bind);
    void Subscribe(bool subscribe);

    static inline engine::Ref<UIPetSummonLayer> active_;

    bool summoning_ = false;
    bool visible_ = false;
    int infoLevel_ = 1;
    double nextRefreshTime_ = 0.0;
};

}  // namespace game
