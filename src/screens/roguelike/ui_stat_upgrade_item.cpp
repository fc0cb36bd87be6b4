/*
 * Draws one hero-stat card with its value before and after, and handles its press and star effect.
 * Both SetData overloads store the upgrade in statInfo_ and pass two numbers to Render; later
 * language changes, enabling and presses work from statInfo_. The star effect starts as soon as
 * the card is rendered, and again on enabling, through a task that waits one frame.
 * starVfxVersion_ advances with each start, stop or disable, so an older task gives up.
 */
#include "screens/roguelike/ui_stat_upgrade_item.h"

#include <utility>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "core/utils/gp_utitlities.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "roguelike/hero_stat_card_data.h"
#include "roguelike/roguelike_card_effects.h"
#include "roguelike/roguelike_offer_popup.h"
#include "run/gameplay_manager.h"
#include "screens/roguelike/upgrade_card_text.h"

namespace game {

// --- Binding ---

void UIStatUpgradeItem::ConfigureRogueLikeSelection(RoguelikeOfferPopup* popup, int slotIndex) {
    // The popup is not owned and must stay alive while the card can be pressed. Without a popup,
    // or with a negative index, a press applies the upgrade itself.
    popup_ = popup;
    slotIndex_ = slotIndex;
}

void UIStatUpgradeItem::SetSelectionInteractable(bool interactable) {
    if (selectBtn) selectBtn->SetInteractable(interactable);
}

// --- Life ---

void UIStatUpgradeItem::Awake() {
    if (starVfx && !IsCardStarVfxInsideCard(*starVfx.Get(), *this)) {
        engine::Log::Warning("UIStatUpgradeItem '{}': the star effect lies outside the card and is ignored",
                             name());
        // Dropping the link here lets the later methods make do with a null check.
        starVfx = nullptr;
    }
    if (engine::UIParticle* effect = starVfx.Get()) StopAndHideCardStarVfx(*effect);
    backgrounds_.RememberDefaults(background.Get(), rarityBackground.Get());
    if (selectBtn)
        selectBtn->onClick().AddListener(engine::Delegate<>::Bind<&UIStatUpgradeItem::OnSelectUpgrade>(this));
}

void UIStatUpgradeItem::OnEnable() {
    // Language changes are not heard while the card is disabled, so the texts are redone on the
    // way back.
    SubscribeLanguageChanges(true);
    RefreshLocalizedTexts();
    // Disabling abandoned a start that was still waiting, so the effect is started anew, provided
    // the card has data.
    if (statInfo_) SetStarVfxActive(true);
}

void UIStatUpgradeItem::OnDisable() {
    SubscribeLanguageChanges(false);
    ++starVfxVersion_;
}

void UIStatUpgradeItem::OnDestroy() {
    SubscribeLanguageChanges(false);
    ++starVfxVersion_;
    if (selectBtn)
        selectBtn->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UIStatUpgradeItem::OnSelectUpgrade>(this));
}

void UIStatUpgradeItem::OnCloned(const engine::CloneMap& clones) {
    // Turns the links to the clone's own objects; one left out would keep the clone drawing into
    // the source card.
    for (auto* link : {&iconDes, &iconStat, &background, &rarityBackground}) link->Remap(clones);
    for (auto* link : {&rarityType, &statsType, &description, &stat_Old, &stat_New}) link->Remap(clones);
    selectBtn.Remap(clones);
    starVfx.Remap(clones);
}

void UIStatUpgradeItem::SubscribeLanguageChanges(bool subscribe) {
    const auto handler =
        ActionSealed<std::string>::Handler::Bind<&UIStatUpgradeItem::OnLanguageChanged>(this);
    if (subscribe) {
        GameEventBus::OnLanguageChanged.Register(handler);
    } else {
        GameEventBus::OnLanguageChanged.UnRegister(handler);
    }
}

void UIStatUpgradeItem::OnLanguageChanged(std::string /*language*/) {
    RefreshLocalizedTexts();
}

// --- Data and rendering ---

void UIStatUpgradeItem::SetData(const HeroStatCardData* cardData, PlayerControl* player) {
    // Null data changes nothing: the previous upgrade stays on the card and a press still uses it.
    if (cardData == nullptr) return;
    statInfo_ = cardData->UpgradeInfo();
    player_ = engine::Ref<PlayerControl>(player != nullptr ? player : GP_Utitlities::GetPlayerControl());
    Render(cardData->CurrentValue(), cardData->NewValue());
}

void UIStatUpgradeItem::SetData(const StatUpgradeInfor& info, PlayerControl* player) {
    statInfo_ = info;
    player_ = engine::Ref<PlayerControl>(player != nullptr ? player : GP_Utitlities::GetPlayerControl());
    const CombatStats* stats = player_ ? player_->GetCombatStats() : nullptr;
    // Without statistics there is no current value, so the card counts from zero: a Value of 5
    // shows as 0 before and 5 after.
    if (stats == nullptr) {
        Render(0, info.Value);
        return;
    }
    Render(stats->GetStatCurrentValue(info.StatsType), stats->ComputeNewValue(info));
}

void UIStatUpgradeItem::Render(float currentValue, float newValue) {
    // Dereferenced without a check, so statInfo_ must be set first, as both SetData overloads do.
    const StatUpgradeInfor& info = *statInfo_;
    ApplyRarityBackground(info.RarityType);
    // Takes the rarity from statInfo_, not from a parameter, and restarts the effect for the new
    // card.
    SetStarVfxActive(true);
    ShowCardImage(iconDes.Get(), info.IconDes);
    ShowCardObject(rarityType.Get(), true);
    RefreshLocalizedTexts();
    ShowCardImage(iconStat.Get(), info.IconStat);
    SetCardText(stat_Old.Get(), UpgradeCardText::FormatStatValue(info.StatsType, currentValue));
    SetCardText(stat_New.Get(), UpgradeCardText::FormatStatValue(info.StatsType, newValue));
}

void UIStatUpgradeItem::RefreshLocalizedTexts() {
    if (!statInfo_) return;
    const StatUpgradeInfor& info = *statInfo_;
    SetCardText(rarityType.Get(), UpgradeCardText::GetRarityText(info.RarityType));
    SetCardText(statsType.Get(), UpgradeCardText::GetStatDisplayName(info));
    // An empty description clears the text instead of being looked up as a term.
    SetCardText(description.Get(),
                info.Description.empty() ? std::string() : TextUtility::GetI2(info.Description));
}

void UIStatUpgradeItem::ApplyRarityBackground(RarityType rarity) {
    backgrounds_.ApplyRarity(background.Get(), rarityBackground.Get(), statUpgradeDatabase.get(), rarity);
}

// --- Star effect ---

void UIStatUpgradeItem::ResetStarVfxToInitialState() {
    // Advancing the number first keeps a waiting task from showing the effect again after it was
    // hidden.
    ++starVfxVersion_;
    if (engine::UIParticle* effect = starVfx.Get()) StopAndHideCardStarVfx(*effect);
}

void UIStatUpgradeItem::SetStarVfxActive(bool on) {
    engine::UIParticle* effect = starVfx.Get();
    if (effect == nullptr) return;
    ++starVfxVersion_;
    if (!on) {
        StopAndHideCardStarVfx(*effect);
        return;
    }
    // Common stands in when the card has no data yet.
    starVfxByRarity.Apply(effect->transform(), statInfo_ ? statInfo_->RarityType : RarityType::Common);
    effect->gameObject()->SetActive(true);
    const int version = ++starVfxVersion_;
    // On an inactive or disabled card no task is started; OnEnable starts the effect once the card
    // is enabled.
    if (isActiveAndEnabled()) PlayStarVfxAfterActivationAsync(version).Forget();
}

engine::Task<> UIStatUpgradeItem::PlayStarVfxAfterActivationAsync(int version) {
    const engine::Ref<UIStatUpgradeItem> self(this);
    const bool waited = co_await engine::NextFrame(GetCancellationTokenOnDestroy()).SuppressCancellation();
    // The reference is tested before the version, because the card may have been destroyed during
    // the wait.
    if (!waited || !self || version != starVfxVersion_) co_return;
    engine::UIParticle* effect = starVfx.Get();
    // An effect still hidden after that one frame is not waited for; the next render or enabling
    // tries again.
    if (effect != nullptr && effect->gameObject()->activeInHierarchy()) RestartCardStarVfx(*effect);
}

// --- Press ---

void UIStatUpgradeItem::OnSelectUpgrade() {
    // Comes before the popup check, so a card without data does not pick its slot either.
    if (!statInfo_) return;
    if (popup_ != nullptr && slotIndex_ >= 0) {
        popup_->RequestCardSelection(slotIndex_);
        return;
    }
    // With no hero or no statistics the upgrade is skipped, yet the run is still asked to resume.
    if (CombatStats* stats = player_ ? player_->GetCombatStats() : nullptr)
        ApplyHeroStatUpgrade(*stats, *statInfo_);
    // Only a paused run resumes: a finished one stays finished.
    if (const engine::Ref<GameplayManager>& manager = GameplayManager::Instance()) manager->ResumeGameplay();
}

}  // namespace game
