/*
 * Runs the state of the hero tab around viewedHeroId_: empty means the roster, a value means that
 * hero's detail. Opening, leaving, buying or equipping a hero ends in Refresh, which redraws from
 * the current data instead of patching single widgets. An upgrade is drawn later:
 * UpgradeViewedHero has the service apply it, the progress bar moves, and FinishUpgrade redraws
 * unless upgradeVersion_ has moved on. The camera's preview is compared with what it was last
 * told, so it can be checked every frame.
 */
#include "screens/hero/ui_hero_layer.h"

#include <algorithm>
#include <utility>

#include "config/config_holder.h"
#include "config/hero_config.h"
#include "config/hero_database.h"
#include "config/hero_mastery_config_so.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/ui/ui_raycaster.h"
#include "pets/pet_system.h"
#include "progression/hero_progression_service.h"
#include "progression/hero_selection_service.h"
#include "progression/progression_bar_service.h"
#include "run/camera/camera_control.h"
#include "screens/hero/ui_hero_layer_tut_layer.h"
#include "shop/offer_popup_factory.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

using HeroLayerHandler = engine::Delegate<>;

}  // namespace

// Called by InitData and Refresh, so whichever comes first does the wiring. The flag keeps a later
// call from adding the button listeners a second time, which would run each action twice per
// press.
void UIHeroLayer::SetUpOnce() {
    if (setUp_) return;
    setUp_ = true;
    // Counted before Refresh draws the first card, so the numbers cover just the children that
    // were in the containers from the start.
    if (ownedHeroesContent) ownedFixedChildren_ = ownedHeroesContent->transform()->childCount();
    if (lockedHeroesContent) lockedFixedChildren_ = lockedHeroesContent->transform()->childCount();
    if (heroName && heroName->transform()->parent() != nullptr) {
        if (engine::Transform* outline = heroName->transform()->parent()->Find("MasteryLevelOutline")) {
            // A reference that is already set wins; the search by name under the hero name's
            // parent fills in just the missing ones.
            if (!heroMasteryLevelOutlineText)
                heroMasteryLevelOutlineText = outline->gameObject()->GetComponent<engine::Text>();
            engine::Transform* level = outline->Find("MasteryLevel");
            if (!heroMasteryLevelText && level != nullptr)
                heroMasteryLevelText = level->gameObject()->GetComponent<engine::Text>();
        }
    }
    const auto bind = [this](engine::ObjectLink<engine::Button>& button, engine::Action action) {
        if (button) button->onClick().AddListener(action);
    };
    bind(buyButton, engine::Action::Bind<&UIHeroLayer::BuyViewedHero>(this));
    bind(packButton, engine::Action::Bind<&UIHeroLayer::OpenViewedHeroPack>(this));
    bind(carnivalButton, engine::Action::Bind<&UIHeroLayer::OpenCarnivalForViewedHero>(this));
    bind(selectButton, engine::Action::Bind<&UIHeroLayer::EquipViewedHero>(this));
    bind(upgradeMasteryButton, engine::Action::Bind<&UIHeroLayer::UpgradeViewedHero>(this));
    bind(backButton, engine::Action::Bind<&UIHeroLayer::BackToHeroSelect>(this));
    // Templates and slots start hidden. The drawing methods switch on the slots and copied rows
    // they fill.
    if (heroCardTemplate) heroCardTemplate->gameObject()->SetActive(false);
    if (masteryRowTemplate) masteryRowTemplate->gameObject()->SetActive(false);
    for (auto& slot : statSlots)
        if (slot) slot->gameObject()->SetActive(false);
    for (auto& slot : skillSlots)
        if (slot) slot->gameObject()->SetActive(false);
}

void UIHeroLayer::InitData() {
    LayerBase::InitData();
    SetUpOnce();
    // Each initialisation starts in the roster, whatever hero was viewed before.
    viewedHeroId_.reset();
    Refresh();
}

void UIHeroLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    Refresh();
    RefreshHeroPreview();
    // Comes after Refresh, because the target handed to the tutorial is a card that the roster
    // drawing puts in place. It may be null when there is none.
    if (ProgressionBarService::IsLayerUnlocked(LayerType::HeroLayer))
        UIHeroLayerTutLayer::NotifyHeroLayerOpened(FirstOwnedHeroCardTarget());
}

// Unlike closing, hiding does not stop a running upgrade bar; FinishUpgrade checks for itself
// whether the layer is still active.
void UIHeroLayer::HideLayerAsync() {
    TurnPreviewOff();
    LayerBase::HideLayerAsync();
}

void UIHeroLayer::CloseLayerAsync(bool force) {
    StopUpgradeAnimation();
    TurnPreviewOff();
    LayerBase::CloseLayerAsync(force);
}

// Looks the hero up anew at each call instead of keeping a pointer, so a changed database is
// followed. Null in the roster state, without a database or for an id it does not return, so
// callers must test the result.
const HeroConfig* UIHeroLayer::ViewedHero() const {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!viewedHeroId_ || !holder || !holder->HeroDatabase) return nullptr;
    return holder->HeroDatabase->GetHeroConfig(*viewedHeroId_);
}

std::optional<int> UIHeroLayer::ViewedHeroId() const {
    return viewedHeroId_;
}

void UIHeroLayer::Refresh() {
    SetUpOnce();
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    // With the player data, the database or the unlock missing, neither menu is shown and the
    // viewed hero is forgotten.
    const bool open = DataManager::PlayerData && holder && holder->HeroDatabase &&
                      ProgressionBarService::IsLayerUnlocked(LayerType::HeroLayer);
    const HeroConfig* viewed = open ? ViewedHero() : nullptr;
    // Also drops an id the database no longer knows, which brings the screen back to the roster
    // instead of leaving an empty detail.
    if (viewed == nullptr) viewedHeroId_.reset();
    if (selectHeroMenu) selectHeroMenu->SetActive(open && viewed == nullptr);
    if (upgradeHeroMenu) upgradeHeroMenu->SetActive(viewed != nullptr);
    if (open) DrawRoster();
    if (viewed != nullptr) DrawDetail(*viewed);
    RefreshHeroPreview();
    if (masteryUpgradeNotify) masteryUpgradeNotify->Refresh();
}

void UIHeroLayer::ShowHeroDetail(int heroId) {
    UIHeroLayerTutLayer::NotifyHeroCardPressed();
    // Must come before the id changes: a bar still moving for the previous hero would otherwise
    // finish over the new one's detail.
    StopUpgradeAnimation();
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    // An unknown id leaves the current state as it is, though the tutorial has already heard of
    // the press and a running upgrade animation has ended.
    if (!holder || !holder->HeroDatabase || holder->HeroDatabase->GetHeroConfig(heroId) == nullptr) return;
    viewedHeroId_ = heroId;
    Refresh();
    // Sent after the redraw, when the upgrade button has been shown or hidden for this hero.
    UIHeroLayerTutLayer::NotifyHeroDetailOpened(UpgradeButtonTarget());
}

void UIHeroLayer::BackToHeroSelect() {
    StopUpgradeAnimation();
    // The rows are hidden, not destroyed; DrawMasteryLadder fills the same ones for the next hero.
    for (const auto& row : masteryItems_)
        if (row) row->gameObject()->SetActive(false);
    viewedHeroId_.reset();
    Refresh();
}

// An empty reason opens no popup, so a refusal without a text passes silently.
void UIHeroLayer::ShowFailure(const std::string& failure) {
    if (failure.empty()) return;
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(failure, "");
}

void UIHeroLayer::BuyViewedHero() {
    if (!viewedHeroId_) return;
    std::string failure;
    // Ownership decides the action buttons, the skill locks and the ladder as well as the card's
    // place, so success redraws everything.
    if (HeroProgressionService::TryBuyHero(*viewedHeroId_, failure)) {
        Refresh();
    } else {
        ShowFailure(failure);
    }
}

void UIHeroLayer::EquipViewedHero() {
    if (!viewedHeroId_) return;
    std::string failure;
    if (HeroProgressionService::TryEquipHero(*viewedHeroId_, failure)) {
        Refresh();
    } else {
        ShowFailure(failure);
    }
}

void UIHeroLayer::OpenViewedHeroPack() {
    const HeroConfig* hero = ViewedHero();
    if (hero != nullptr && hero->CanUnlockWithPack()) OfferPopupFactory::TryOpen(hero->UnlockPack());
}

void UIHeroLayer::OpenCarnivalForViewedHero() {
    const HeroConfig* hero = ViewedHero();
    if (hero == nullptr || !hero->CanGoToCarnival()) return;
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowCarnivalLayer();
}

// The order matters: find the next step, secure it, let the service upgrade, then animate. The
// level has already risen when the bar starts to move, so an interrupted animation costs the
// redraw and the skill popup but not the upgrade.
void UIHeroLayer::UpgradeViewedHero() {
    UIHeroLayerTutLayer::NotifyUpgradeHeroPressed();
    const HeroConfig* hero = ViewedHero();
    if (hero == nullptr) return;
    const int heroId = hero->HeroID();
    int nextLevel = 0;
    const HeroMasteryLevelConfig* next = nullptr;
    if (!HeroProgressionService::TryGetNextMasteryLevel(heroId, nextLevel, next)) {
        ShowFailure(kMasteryCompleteRefusal);
        return;
    }
    // The step outlives a reload of the table during the bar's animation.
    std::shared_ptr<const HeroMasteryLevelConfig> step;
    // The service hands out a plain pointer, so the owning pointer to the same object is found by
    // address. Without a match step stays null, and FinishUpgrade then shows no skill popup.
    for (const auto& entry : hero->MasteryConfig()->MasteryLevels)
        if (entry.get() == next) step = entry;
    std::string failure;
    if (!HeroProgressionService::TryUpgradeMastery(heroId, failure)) {
        ShowFailure(failure);
        return;
    }
    // Blocks a second press while the bar moves. DrawUpgradeControls makes the button interactable
    // again at the next redraw.
    if (upgradeMasteryButton) upgradeMasteryButton->SetInteractable(false);
    // Used up by the next ScrollLadderTo, which then glides to the new row instead of jumping.
    animateNextMasteryScroll_ = true;
    // Each upgrade remembers its own number. If this one takes 5 and StopUpgradeAnimation raises
    // the counter to 6, the callback still holding 5 does nothing.
    const int version = ++upgradeVersion_;
    auto finish = [this, version, heroId, step = std::move(step)] {
        if (version == upgradeVersion_) FinishUpgrade(heroId, step);
    };
    // Without a bar there is nothing to wait for, so the redraw follows at once.
    if (!masteryProgressSlider) {
        finish();
        return;
    }
    // The callback is tied to a share of the travel, not to the end, so FinishUpgrade has to put
    // the bar on its final value itself.
    masteryProgressSlider->SetNormalizedValueSmooth(MasteryProgress(*hero, nextLevel), kUpgradeBarSeconds,
                                                    kUpgradeRedrawAtTravel, std::move(finish), {});
}

void UIHeroLayer::FinishUpgrade(int heroId, std::shared_ptr<const HeroMasteryLevelConfig> step) {
    // An empty viewedHeroId_ differs from every id, so this also covers a return to the roster.
    if (!IsActive() || viewedHeroId_ != heroId) return;
    if (masteryProgressSlider) {
        // The animation is stopped before the value is set, or its next step would overwrite the
        // final position.
        masteryProgressSlider->StopSmooth();
        if (const HeroConfig* hero = ViewedHero())
            masteryProgressSlider->SetNormalizedValue(
                MasteryProgress(*hero, HeroProgressionService::GetMasteryLevel(heroId)));
    }
    // Redrawn before the popup opens, so the screen behind it already shows the new level.
    Refresh();
    if (step && step->UpgradeType == HeroMasteryUpgradeType::UnlockSkill && step->UnlockSkill) {
        if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) {
            layers->ShowNewSkillUnlockedLayer(step->UnlockSkill);
            UIHeroLayerTutLayer::NotifyNewSkillPopupShown();
        }
    }
}

void UIHeroLayer::StopUpgradeAnimation() {
    // Raised before StopSmooth, so that a callback run by the stop itself would already be out of
    // date.
    ++upgradeVersion_;
    if (masteryProgressSlider) masteryProgressSlider->StopSmooth();
    ladderScrollTween_.Kill();
    // Withdraws the request for a gliding scroll, so the next hero's ladder does not inherit it.
    animateNextMasteryScroll_ = false;
    for (auto& slot : statSlots)
        if (slot) slot->StopAnimation();
}

engine::RectTransform* UIHeroLayer::FirstOwnedHeroCardTarget() const {
    if (!ownedHeroesContent) return nullptr;
    // The search also goes deeper than the container's own children; the parent test accepts just
    // cards placed directly in it.
    for (UISelectHeroItem* card :
         ownedHeroesContent->gameObject()->GetComponentsInChildren<UISelectHeroItem>())
        if (card->transform()->parent() == ownedHeroesContent->transform())
            return card->gameObject()->GetComponent<engine::RectTransform>();
    return nullptr;
}

engine::RectTransform* UIHeroLayer::UpgradeButtonTarget() const {
    return upgradeMasteryButton ? upgradeMasteryButton->gameObject()->GetComponent<engine::RectTransform>()
                                : nullptr;
}

// The preview follows the screen: shown while its canvas draws it, hidden otherwise.
void UIHeroLayer::RefreshHeroPreview() {
    const engine::Ref<CameraControl> camera = CameraControl::Instance();
    if (!camera) return;
    const bool visible = canvas() != nullptr && canvas()->enabled() && canvasGroup() != nullptr &&
                         canvasGroup()->alpha() > 0 && IsActive();
    const HeroConfig* hero = nullptr;
    // The viewed hero has priority and the selected one fills in for the roster. While the screen
    // is not visible, hero stays null and the preview is switched off.
    if (visible) {
        hero = ViewedHero();
        if (hero == nullptr) hero = HeroSelectionService::SelectedHeroConfig();
    }
    // A hero that is not playable gets the id -1, which makes the preview inactive even though the
    // hero itself is still passed on.
    const int heroId = hero != nullptr && hero->IsPlayable() ? hero->HeroID() : -1;
    const bool active = heroId > 0;
    // LateUpdate comes here every frame, so the camera is told just about differences. The camera
    // is part of the comparison because a new instance has not heard the current state yet.
    if (camera == previewCamera_ && hero == previewHero_ && heroId == previewHeroId_ &&
        active == previewActive_)
        return;
    previewCamera_ = camera;
    previewHero_ = hero;
    previewHeroId_ = heroId;
    previewActive_ = active;
    camera->SetHeroLayerPreview(hero, active);
}

// Tells the camera only if the preview was last reported active. Clearing previewCamera_ makes the
// next RefreshHeroPreview differ in any case, so it reports the state anew.
void UIHeroLayer::TurnPreviewOff() {
    const engine::Ref<CameraControl> camera = CameraControl::Instance();
    if (camera && previewActive_) camera->SetHeroLayerPreview(nullptr, false);
    previewCamera_ = nullptr;
    previewHero_ = nullptr;
    previewHeroId_ = -1;
    previewActive_ = false;
}

// Passing null closes every open tab.
void UIHeroLayer::CloseSkillTabsExcept(const UIHeroSkillItem* keep) {
    for (auto& slot : skillSlots)
        if (slot && slot.Get() != keep) slot->CloseDetailTab();
}

void UIHeroLayer::CloseSkillTabsOnOutsideTap() {
    const bool anyOpen =
        std::ranges::any_of(skillSlots, [](const auto& slot) { return slot && slot->IsDetailTabOpen(); });
    // Skips the raycasts on frames without an open tab.
    if (!anyOpen) return;
    for (const engine::Press& press : engine::Input::PressesBeganThisFrame()) {
        engine::Graphic* hit = engine::UIRaycaster::RaycastTop(press.position);
        // A press inside any skill item is left to that item; opening another one closes the rest
        // through the callback set in DrawSkills. A press that hits nothing counts as outside.
        if (hit == nullptr || hit->gameObject()->GetComponentInParent<UIHeroSkillItem>(true) == nullptr) {
            CloseSkillTabsExcept(nullptr);
            return;
        }
    }
}

void UIHeroLayer::Update() {
    CloseSkillTabsOnOutsideTap();
}

// The canvas and its alpha can change without an event reaching this class, so visibility is
// checked each frame.
void UIHeroLayer::LateUpdate() {
    RefreshHeroPreview();
}

// Reacts just when the viewed hero's ownership differs from what DrawDetail last drew. A mastery
// upgrade leaves it equal, so no early Refresh puts the bar on its end value and cuts the
// animation short.
void UIHeroLayer::OnProgressionChanged() {
    if (viewedHeroId_ && HeroProgressionService::IsOwned(*viewedHeroId_) != viewedHeroOwned_) Refresh();
}

void UIHeroLayer::OnFeatureAccessChanged() {
    Refresh();
}

// Redraws the statistics alone, which leaves a moving bar and the ladder's scroll position
// untouched.
void UIHeroLayer::OnPetsChanged() {
    if (const HeroConfig* hero = ViewedHero()) DrawStats(*hero);
}

void UIHeroLayer::OnLanguageChanged(std::string /*language*/) {
    if (buyButtonText) buyButtonText->SetText(TextUtility::GetI2("buy"));
    if (const HeroConfig* hero = ViewedHero())
        DrawUpgradeControls(*hero, HeroProgressionService::IsOwned(hero->HeroID()));
}

// Every handler added here is removed in OnDisable with the same method and object. A new
// subscription needs both halves, or events would still reach a disabled layer.
void UIHeroLayer::OnEnable() {
    GameEventBus::OnProgressionFeatureAccessChanged +=
        HeroLayerHandler::Bind<&UIHeroLayer::OnFeatureAccessChanged>(this);
    HeroProgressionService::OnHeroProgressionChanged +=
        HeroLayerHandler::Bind<&UIHeroLayer::OnProgressionChanged>(this);
    PetSystem::Changed.Register(HeroLayerHandler::Bind<&UIHeroLayer::OnPetsChanged>(this));
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&UIHeroLayer::OnLanguageChanged>(this));
}

void UIHeroLayer::OnDisable() {
    // Comes first, so no bar callback or ladder tween goes on working for a layer that is switched
    // off.
    StopUpgradeAnimation();
    GameEventBus::OnProgressionFeatureAccessChanged -=
        HeroLayerHandler::Bind<&UIHeroLayer::OnFeatureAccessChanged>(this);
    HeroProgressionService::OnHeroProgressionChanged -=
        HeroLayerHandler::Bind<&UIHeroLayer::OnProgressionChanged>(this);
    PetSystem::Changed.UnRegister(HeroLayerHandler::Bind<&UIHeroLayer::OnPetsChanged>(this));
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&UIHeroLayer::OnLanguageChanged>(this));
}

void UIHeroLayer::OnDestroy() {
    StopUpgradeAnimation();
}

// Passes the clone map to every link, so that the copy's references can follow its own objects. A
// link added to the class must be added here too; the lists are grouped by link type because one
// braced list can hold just one pointer type.
void UIHeroLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    for (auto* link : {&selectHeroMenu, &upgradeHeroMenu, &upgradeEconomy}) link->Remap(clones);
    for (auto* link : {&ownedHeroesContent, &lockedHeroesContent, &masteryContent}) link->Remap(clones);
    for (auto* link : {&ownedHeroCountText, &heroName, &heroMasteryLevelTxt, &heroMasteryLevelText,
                       &heroMasteryLevelOutlineText, &buyButtonText, &buyButtonCostText,
                       &upgradeMasteryButtonText, &upgradeMasteryTitleText})
        link->Remap(clones);
    for (auto* link : {&selectedHeroIcon, &heroPortrait, &upgradeMasteryTintImage}) link->Remap(clones);
    for (auto* link : {&selectButton, &selectedButton, &buyButton, &lockButton, &packButton, &carnivalButton,
                       &backButton, &upgradeMasteryButton, &upgradeMasteryLockButton})
        link->Remap(clones);
    for (auto& link : statSlots) link.Remap(clones);
    for (auto& link : skillSlots) link.Remap(clones);
    rosterScrollView.Remap(clones);
    masteryScrollView.Remap(clones);
    masteryProgressSlider.Remap(clones);
    masteryUpgradeNotify.Remap(clones);
    heroCardTemplate.Remap(clones);
    masteryRowTemplate.Remap(clones);
}

}  // namespace game
