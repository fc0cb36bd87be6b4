#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "screens/hero/ui_hero_mastery_item.h"
#include "screens/hero/ui_hero_skill_item.h"
#include "screens/hero/ui_hero_stat_item.h"
#include "screens/hero/ui_select_hero_item.h"
#include "ui/layers/layer_base.h"
#include "ui/notify/notify_element.h"
#include "ui/widgets/bars/image_slider.h"

namespace game {

class CameraControl;
class HeroConfig;
class HeroMasteryUpgradeVisualConfigSO;
struct HeroMasteryLevelConfig;

// The hero tab of the main menu. Two states: the roster (owned heroes by save order, then the others by
// database order, with the owned count) and the detail of one hero (portrait, name, mastery level, the
// action his state allows, six statistics, his skills and the mastery ladder with its upgrade button).
// While it is visible the scene behind shows the viewed, else the selected, hero. Every refusal of the
// hero services is shown in the feedback popup. Missing references are skipped one by one. Main thread.
class UIHeroLayer : public LayerBase {
public:
    // Progress bar animation of an upgrade; the screen redraws at this share of its travel.
    static constexpr float kUpgradeBarSeconds = 0.5f;
    static constexpr float kUpgradeRedrawAtTravel = 0.75f;
    static constexpr float kLadderScrollSeconds = 0.45f;
    static constexpr float kLadderScrollEpsilon = 0.001f;
    static constexpr const char* kMasteryCompleteRefusal = "Mastery is already complete.";

    UIHeroLayer() : LayerBase(LayerType::HeroLayer) {}

    engine::ObjectLink<engine::GameObject> selectHeroMenu;
    engine::ObjectLink<engine::GameObject> upgradeHeroMenu;
    engine::ObjectLink<engine::RectTransform> ownedHeroesContent;
    engine::ObjectLink<engine::RectTransform> lockedHeroesContent;
    engine::ObjectLink<engine::ScrollRect> rosterScrollView;
    engine::ObjectLink<engine::Text> ownedHeroCountText;
    engine::ObjectLink<UISelectHeroItem> heroCardTemplate;
    engine::ObjectLink<engine::Image> selectedHeroIcon;
    engine::ObjectLink<engine::Image> heroPortrait;
    engine::ObjectLink<engine::Text> heroName;
    engine::ObjectLink<engine::Text> heroMasteryLevelTxt;
    engine::ObjectLink<engine::Text> heroMasteryLevelText;
    engine::ObjectLink<engine::Text> heroMasteryLevelOutlineText;
    engine::ObjectLink<engine::Button> selectButton;
    engine::ObjectLink<engine::Button> selectedButton;
    engine::ObjectLink<engine::Button> buyButton;
    engine::ObjectLink<engine::Text> buyButtonText;
    engine::ObjectLink<engine::Text> buyButtonCostText;
    engine::ObjectLink<engine::Button> lockButton;
    engine::ObjectLink<engine::Button> packButton;
    engine::ObjectLink<engine::Button> carnivalButton;
    engine::ObjectLink<engine::Button> backButton;
    std::vector<engine::ObjectLink<UIHeroStatItem>> statSlots;
    std::vector<engine::ObjectLink<UIHeroSkillItem>> skillSlots;
    engine::ObjectLink<engine::RectTransform> masteryContent;
    engine::ObjectLink<engine::ScrollRect> masteryScrollView;
    engine::ObjectLink<ImageSlider> masteryProgressSlider;
    engine::ObjectLink<UIHeroMasteryItem> masteryRowTemplate;
    engine::ObjectLink<engine::Button> upgradeMasteryButton;
    engine::ObjectLink<engine::Button> upgradeMasteryLockButton;
    engine::ObjectLink<engine::Text> upgradeMasteryButtonText;
    engine::ObjectLink<engine::Text> upgradeMasteryTitleText;
    engine::ObjectLink<engine::GameObject> upgradeEconomy;
    engine::ObjectLink<engine::Image> upgradeMasteryTintImage;
    std::string upgradeMasteryReadySprite;
    std::string upgradeMasteryLockedSprite;
    engine::Vector4 upgradeMasteryReadyColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector4 upgradeMasteryLockedColor{0.55f, 0.55f, 0.55f, 1.0f};
    // The icons of the mastery kinds; without it each step shows its own icon.
    std::shared_ptr<const HeroMasteryUpgradeVisualConfigSO> masteryUpgradeVisualConfig;
    // The upgrade button's badge: lit when the viewed hero can pay its next mastery step.
    engine::ObjectLink<NotifyElement> masteryUpgradeNotify;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("selectHeroMenu", self.selectHeroMenu);
        v.Member("upgradeHeroMenu", self.upgradeHeroMenu);
        v.Member("ownedHeroesContent", self.ownedHeroesContent);
        v.Member("lockedHeroesContent", self.lockedHeroesContent);
        v.Member("ownedHeroCountText", self.ownedHeroCountText);
        v.Member("heroCardTemplate", self.heroCardTemplate);
        v.Member("selectedHeroIcon", self.selectedHeroIcon);
        v.Member("heroPortrait", self.heroPortrait);
        v.Member("heroName", self.heroName);
        v.Member("heroMasteryLevelTxt", self.heroMasteryLevelTxt);
        v.Member("heroMasteryLevelText", self.heroMasteryLevelText);
        v.Member("heroMasteryLevelOutlineText", self.heroMasteryLevelOutlineText);
        v.Member("selectButton", self.selectButton);
        v.Member("selectedButton", self.selectedButton);
        v.Member("buyButton", self.buyButton);
        v.Member("buyButtonText", self.buyButtonText);
        v.Member("buyButtonCostText", self.buyButtonCostText);
        v.Member("lockButton", self.lockButton);
        v.Member("packButton", self.packButton);
        v.Member("carnivalButton", self.carnivalButton);
        v.Member("backButton", self.backButton);
        v.Member("statSlots", self.statSlots);
        v.Member("skillSlots", self.skillSlots);
        v.Member("masteryContent", self.masteryContent);
        v.Member("masteryProgressSlider", self.masteryProgressSlider);
        v.Member("masteryRowTemplate", self.masteryRowTemplate);
        v.Member("upgradeMasteryButton", self.upgradeMasteryButton);
        v.Member("upgradeMasteryLockButton", self.upgradeMasteryLockButton);
        v.Member("upgradeMasteryButtonText", self.upgradeMasteryButtonText);
        v.Member("upgradeMasteryTitleText", self.upgradeMasteryTitleText);
        v.Member("upgradeEconomy", self.upgradeEconomy);
        v.Member("upgradeMasteryTintImage", self.upgradeMasteryTintImage);
        v.Member("upgradeMasteryReadySprite", self.upgradeMasteryReadySprite);
        v.Member("upgradeMasteryLockedSprite", self.upgradeMasteryLockedSprite);
        v.Member("upgradeMasteryReadyColor", self.upgradeMasteryReadyColor);
        v.Member("upgradeMasteryLockedColor", self.upgradeMasteryLockedColor);
        v.Member("masteryUpgradeNotify", self.masteryUpgradeNotify);
    }

    void InitData() override;
    void ShowLayerAsync() override;
    void HideLayerAsync() override;
    void CloseLayerAsync(bool force) override;

    // Redraws the roster, and the detail when a hero is viewed.
    void Refresh();
    void RefreshHeroPreview();
    void ShowHeroDetail(int heroId);
    void BackToHeroSelect();
    void BuyViewedHero();
    void OpenViewedHeroPack();
    void OpenCarnivalForViewedHero();
    void EquipViewedHero();
    void UpgradeViewedHero();

    // The first card under the owned container, and the upgrade button; none when missing.
    engine::RectTransform* FirstOwnedHeroCardTarget() const;
    engine::RectTransform* UpgradeButtonTarget() const;
    // Absent in the roster state.
    std::optional<int> ViewedHeroId() const;

    // The cards made so far, by hero id (reused across redraws), and the ladder's rows.
    const std::map<int, engine::Ref<UISelectHeroItem>>& heroCards() const { return heroCards_; }
    const std::vector<engine::Ref<UIHeroMasteryItem>>& masteryItems() const { return masteryItems_; }

    // The normalized scroll position that centres a row (centre y, content space) in a viewport of that
    // height over content of that height whose top is at contentTop: 1 when everything fits.
    static float CenteredScrollPosition(float viewportHeight, float contentHeight, float contentTop,
                                        float rowCentre);

    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    // ui_hero_layer_roster.cpp
    void DrawRoster();
    bool PlaceCard(const HeroConfig& hero, bool owned, int position, int selectedHeroId);
    void RebuildRosterLayout();
    // ui_hero_layer_detail.cpp
    void DrawDetail(const HeroConfig& hero);
    void DrawActionButtons(const HeroConfig& hero, bool owned);
    void DrawStats(const HeroConfig& hero);
    void DrawSkills(const HeroConfig& hero, bool owned);
    void DrawMasteryLadder(const HeroConfig& hero, bool owned, int level);
    void ScrollLadderTo(int focusRow);
    void DrawUpgradeControls(const HeroConfig& hero, bool owned);
    float MasteryProgress(const HeroConfig& hero, int level) const;
    // ui_hero_layer.cpp
    void SetUpOnce();
    void StopUpgradeAnimation();
    void TurnPreviewOff();
    void CloseSkillTabsExcept(const UIHeroSkillItem* keep);
    void CloseSkillTabsOnOutsideTap();
    void OnProgressionChanged();
    void OnFeatureAccessChanged();
    void OnPetsChanged();
    void OnLanguageChanged(std::string language);
    const HeroConfig* ViewedHero() const;
    void FinishUpgrade(int heroId, std::shared_ptr<const HeroMasteryLevelConfig> step);
    static void ShowFailure(const std::string& failure);

    bool setUp_ = false;
    std::optional<int> viewedHeroId_;
    bool viewedHeroOwned_ = false;
    std::map<int, engine::Ref<UISelectHeroItem>> heroCards_;
    std::set<int> ownedIdsSeen_;
    std::set<int> renderedIds_;
    int ownedFixedChildren_ = 0;
    int lockedFixedChildren_ = 0;
    std::vector<engine::Ref<UIHeroMasteryItem>> masteryItems_;
    bool animateNextMasteryScroll_ = false;
    engine::Tween ladderScrollTween_;
    // Taken at each upgrade: a redraw scheduled by an older one does nothing.
    int upgradeVersion_ = 0;
    // What the camera was last told.
    engine::Ref<CameraControl> previewCamera_;
    const HeroConfig* previewHero_ = nullptr;
    int previewHeroId_ = -1;
    bool previewActive_ = false;
};

}  // namespace game
