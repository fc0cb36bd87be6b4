/*
 * Draws one offer card for a new skill or a skill upgrade and handles its press and its star
 * effect. SetData keeps a copy of the card in one of two optionals, at most one of them filled,
 * and the render methods fill the widgets from it; a language change reads the same copy to redo
 * just the translated texts. Rendering leaves the star effect hidden and notes its rarity, and
 * PlayStarVfxWhenVisible starts it later through a task that waits for the slot to show. Starting,
 * stopping or disabling advances starVfxVersion_, which makes a task holding an older number give
 * up.
 */
#include "screens/roguelike/ui_skill_upgrade_item.h"

#include <string_view>
#include <utility>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "core/utils/gp_utitlities.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_control.h"
#include "roguelike/roguelike_card_effects.h"
#include "roguelike/roguelike_offer_popup.h"
#include "run/gameplay_manager.h"
#include "screens/roguelike/upgrade_card_text.h"
#include "skills/framework/base_abilities.h"
#include "skills/heroes/mushin_skill.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

constexpr std::string_view kSkillCardDamageTerm = "stat_dmg";

// The new skill's hit with the hero's damage; without the hero's statistics the skill's damage factor.
std::string NewSkillCardDamage(const BaseAbilities& skill, const CombatStats* stats) {
    if (stats == nullptr) return CompactNumberFormatter::Format(skill.BaseDamage(), 0);
    // MushinSkill gives a bonus on top of the hero's own hit, other skills a plain factor. With a
    // punch of 100, a bonus of 0.5 makes the factor 1.5 and shows 150, while another skill with a
    // BaseDamage of 2 shows 200.
    const auto* mushin = dynamic_cast<const MushinSkill*>(&skill);
    const float factor = mushin != nullptr ? 1 + mushin->BaseDamageBonus : skill.BaseDamage();
    return CompactNumberFormatter::Format(stats->DamagePunch() * factor, 1);
}

}  // namespace

// --- Binding ---

void UISkillUpgradeItem::ConfigureRogueLikeSelection(RoguelikeOfferPopup* popup, int slotIndex) {
    // The popup is held as a plain pointer and not owned, so it must stay alive while the card can
    // be pressed. A null popup or a negative index leaves the card unbound.
    popup_ = popup;
    slotIndex_ = slotIndex;
}

void UISkillUpgradeItem::SetSelectionInteractable(bool interactable) {
    if (selectBtn) selectBtn->SetInteractable(interactable);
}

// --- Life ---

void UISkillUpgradeItem::Awake() {
    // Must come first: StarVfx() returns null until the root is cached, and the effect would not
    // be stopped and hidden below.
    CacheStarVfx();
    // A set link without a cached root means the effect was rejected; a card with no effect at all
    // gives no warning.
    if (starVfx && !starVfxRoot_)
        engine::Log::Warning("UISkillUpgradeItem '{}': the star effect lies outside the card and is ignored",
                             name());
    if (engine::UIParticle* effect = StarVfx()) StopAndHideCardStarVfx(*effect);
    backgrounds_.RememberDefaults(background.Get(), rarityBackground.Get());
    if (selectBtn)
        selectBtn->onClick().AddListener(engine::Delegate<>::Bind<&UISkillUpgradeItem::OnSelectCard>(this));
}

void UISkillUpgradeItem::OnEnable() {
    // The card listens only while enabled, so a language change in between is missed; the refresh
    // right after subscribing catches up.
    SubscribeLanguageChanges(true);
    RefreshLocalizedTexts();
}

void UISkillUpgradeItem::OnDisable() {
    SubscribeLanguageChanges(false);
    // Makes a start that is still waiting give up, so it cannot play the effect after the card was
    // disabled.
    ++starVfxVersion_;
}

void UISkillUpgradeItem::OnDestroy() {
    SubscribeLanguageChanges(false);
    ++starVfxVersion_;
    // The delegate has to name the same method and object as the one added in Awake, or the button
    // would keep a listener to a destroyed card.
    if (selectBtn)
        selectBtn->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UISkillUpgradeItem::OnSelectCard>(this));
}

void UISkillUpgradeItem::OnCloned(const engine::CloneMap& clones) {
    // After cloning, the links have to be turned from the source card's objects to the clone's
    // own. A link added to the class must be added here too, or the clone would draw into the
    // source card. The loops are split by type because a braced list holds one pointer type.
    for (auto* link : {&iconDes, &background, &rarityBackground, &statIcon}) link->Remap(clones);
    for (auto* link : {&rarityType, &skillName, &description, &baseDamageText, &baseCooldownText,
                       &statNameText, &stat_Old, &stat_New})
        link->Remap(clones);
    for (auto* link : {&newSkillStatsContainer, &upgradeStatsContainer}) link->Remap(clones);
    selectBtn.Remap(clones);
    starVfx.Remap(clones);
    starVfxRoot_ = clones.Remap(starVfxRoot_);
}

void UISkillUpgradeItem::SubscribeLanguageChanges(bool subscribe) {
    // The same handler is built for both directions, so that unregistering names exactly what was
    // registered.
    const auto handler =
        ActionSealed<std::string>::Handler::Bind<&UISkillUpgradeItem::OnLanguageChanged>(this);
    if (subscribe) {
        GameEventBus::OnLanguageChanged.Register(handler);
    } else {
        GameEventBus::OnLanguageChanged.UnRegister(handler);
    }
}

void UISkillUpgradeItem::OnLanguageChanged(std::string /*language*/) {
    RefreshLocalizedTexts();
}

// --- Data and rendering ---

void UISkillUpgradeItem::SetData(const NewSkillCardData* data, PlayerControl* player) {
    // Both cards are cleared first, so switching from an upgrade to a new skill cannot leave two
    // filled. With null data the widgets keep their last content, but a language refresh and an
    // unbound press find no card.
    newSkillCard_.reset();
    skillUpgradeCard_.reset();
    player_ = engine::Ref<PlayerControl>(player != nullptr ? player : GP_Utitlities::GetPlayerControl());
    if (data == nullptr) return;
    newSkillCard_ = *data;
    RenderNewSkill(*newSkillCard_);
}

void UISkillUpgradeItem::SetData(const SkillUpgradeCardData* data, PlayerControl* player) {
    newSkillCard_.reset();
    skillUpgradeCard_.reset();
    player_ = engine::Ref<PlayerControl>(player != nullptr ? player : GP_Utitlities::GetPlayerControl());
    if (data == nullptr) return;
    // Copied before rendering: RefreshSkillUpgradeText reads the member, and the caller's data is
    // not needed after this call.
    skillUpgradeCard_ = *data;
    RenderSkillUpgrade(*skillUpgradeCard_);
}

void UISkillUpgradeItem::RenderNewSkill(const NewSkillCardData& card) {
    ApplyUnlockSkillBackground();
    // A new skill always shows the full effect.
    showStarVfx_ = true;
    starVfxRarity_ = RarityType::Legendary;
    // Stops an effect left by the previous card and cancels its pending start; the new one waits
    // for PlayStarVfxWhenVisible.
    SetStarVfxActive(false);
    ShowCardImage(iconDes.Get(), card.SkillIcon());
    // Empties the label, which may still hold the rarity of an upgrade shown before.
    SetCardText(rarityType.Get(), std::string());
    RefreshNewSkillText(card);
    ShowCardObject(newSkillStatsContainer.Get(), true);
    ShowCardObject(upgradeStatsContainer.Get(), false);
    // The skill may be missing. Icon, name and description are already set by then; damage and
    // cooldown are emptied so that numbers of an earlier card do not remain.
    const BaseAbilities* skill = card.SkillConfig().get();
    if (skill == nullptr) {
        engine::Log::Error(
            "UISkillUpgradeItem '{}': a new-skill card without a skill; no damage or cooldown shown", name());
        SetCardText(baseDamageText.Get(), std::string());
        SetCardText(baseCooldownText.Get(), std::string());
        return;
    }
    const CombatStats* stats = player_ ? player_->GetCombatStats() : nullptr;
    SetCardText(baseDamageText.Get(), std::string("DMG: ").append(NewSkillCardDamage(*skill, stats)));
    SetCardText(
        baseCooldownText.Get(),
        std::string("CD: ").append(CompactNumberFormatter::Format(skill->SkillCoolDown, 1)).append("s"));
}

void UISkillUpgradeItem::RenderSkillUpgrade(const SkillUpgradeCardData& card) {
    ApplyRarityBackground(card.Rarity());
    showStarVfx_ = true;
    starVfxRarity_ = card.Rarity();
    SetStarVfxActive(false);
    ShowCardImage(iconDes.Get(), card.SkillIcon());
    SetCardText(rarityType.Get(), UpgradeCardText::GetRarityText(card.Rarity()));
    // Takes the card from skillUpgradeCard_ and not from the parameter, so the member has to be
    // set before this method runs.
    RefreshSkillUpgradeText();
    ShowCardObject(newSkillStatsContainer.Get(), false);
    ShowCardObject(upgradeStatsContainer.Get(), true);
    ShowCardImage(statIcon.Get(), card.UpgradeConfig().UpgradeInfo().StatIcon);
    RefreshStatNameText(card);
    SetCardText(stat_Old.Get(), UpgradeCardText::FormatValue(card.CurrentValue(), card.Unit()));
    SetCardText(stat_New.Get(), UpgradeCardText::FormatValue(card.NewValue(), card.Unit()));
}

void UISkillUpgradeItem::RefreshLocalizedTexts() {
    // Numbers, icons and backgrounds do not depend on the language and are left as rendered. With
    // no card nothing is written.
    if (newSkillCard_) {
        RefreshNewSkillText(*newSkillCard_);
    } else if (skillUpgradeCard_) {
        RefreshSkillUpgradeText();
        SetCardText(rarityType.Get(), UpgradeCardText::GetRarityText(skillUpgradeCard_->Rarity()));
        RefreshStatNameText(*skillUpgradeCard_);
    }
}

void UISkillUpgradeItem::RefreshNewSkillText(const NewSkillCardData& card) {
    // May be null, since RenderNewSkill calls this before its own check; the card's name and
    // description are handed over along with it.
    const BaseAbilities* skill = card.SkillConfig().get();
    SetCardText(skillName.Get(), UpgradeCardText::GetSkillName(skill, card.SkillName()));
    SetCardText(description.Get(), UpgradeCardText::GetSkillDescription(skill, card.SkillDescription()));
}

void UISkillUpgradeItem::RefreshSkillUpgradeText() {
    if (!skillUpgradeCard_) return;
    const SkillUpgradeEntry& entry = skillUpgradeCard_->UpgradeConfig();
    const SkillUpgradeInfor& info = entry.UpgradeInfo();
    const std::string name =
        UpgradeCardText::GetSkillName(entry.TargetSkill().get(), skillUpgradeCard_->SkillName());
    // Name and description templates get the same two arguments in the same order: the skill's
    // name, then this value.
    const std::string value = CompactNumberFormatter::Format(info.DisplayValue(), 2);
    SetCardText(skillName.Get(), TextUtility::GetI2Format(info.Name, name, value));
    SetCardText(description.Get(), TextUtility::GetI2Format(info.Description, name, value));
}

void UISkillUpgradeItem::RefreshStatNameText(const SkillUpgradeCardData& card) {
    // Damage upgrades take their label from a translated term, the others from the card.
    const bool damage = card.UpgradeConfig().UpgradeInfo().SkillStatType == SkillStatType::Damage;
    SetCardText(statNameText.Get(), damage ? TextUtility::GetI2(kSkillCardDamageTerm) : card.StatLabel());
}

void UISkillUpgradeItem::ApplyRarityBackground(RarityType rarity) {
    backgrounds_.ApplyRarity(background.Get(), rarityBackground.Get(), statUpgradeDatabase.get(), rarity);
}

void UISkillUpgradeItem::ApplyUnlockSkillBackground() {
    backgrounds_.ApplyUnlockSkill(background.Get(), rarityBackground.Get(), statUpgradeDatabase.get(),
                                  unlockSkillBackground);
}

// --- Star effect ---

void UISkillUpgradeItem::CacheStarVfx() {
    // Looked up again at each use, so a changed link or a moved effect is noticed. The root stays
    // null for a missing effect and for one outside the card.
    engine::UIParticle* effect = starVfx.Get();
    const bool inside = effect != nullptr && IsCardStarVfxInsideCard(*effect, *this);
    starVfxRoot_ = engine::Ref<engine::Transform>(inside ? effect->transform() : nullptr);
}

engine::UIParticle* UISkillUpgradeItem::StarVfx() const {
    // The other methods reach the effect through this check, which keeps them from touching one
    // that lies outside the card.
    return starVfxRoot_ ? starVfx.Get() : nullptr;
}

void UISkillUpgradeItem::ResetStarVfxToInitialState() {
    ++starVfxVersion_;
    CacheStarVfx();
    if (engine::UIParticle* effect = StarVfx()) StopAndHideCardStarVfx(*effect);
}

void UISkillUpgradeItem::PlayStarVfxWhenVisible() {
    SetStarVfxActive(showStarVfx_);
}

void UISkillUpgradeItem::SetStarVfxActive(bool on) {
    CacheStarVfx();
    engine::UIParticle* effect = StarVfx();
    if (effect == nullptr) return;
    // Abandons an earlier start whether the effect is now switched on or off.
    ++starVfxVersion_;
    if (!on) {
        StopAndHideCardStarVfx(*effect);
        return;
    }
    starVfxByRarity.Apply(starVfxRoot_.Get(), starVfxRarity_);
    effect->gameObject()->SetActive(true);
    // Taken after the activation, so the task holds the newest number. From 4, the step above
    // makes 5 and this one 6; a later change to 7 ends the task.
    const int version = ++starVfxVersion_;
    PlayStarVfxAfterActivationAsync(version).Forget();
}

engine::Task<> UISkillUpgradeItem::PlayStarVfxAfterActivationAsync(int version) {
    // The card can be destroyed during a wait, so after each one the reference is tested before a
    // member is read. A cancelled wait gives false here and ends the task.
    const engine::Ref<UISkillUpgradeItem> self(this);
    const engine::CancellationToken lifetime = GetCancellationTokenOnDestroy();
    if (!co_await engine::NextFrame(lifetime).SuppressCancellation() || !self) co_return;
    // The slot may still be hidden: wait until the effect shows.
    while (version == starVfxVersion_ && starVfxRoot_ && !starVfxRoot_->gameObject()->activeInHierarchy()) {
        if (!co_await engine::NextFrame(lifetime).SuppressCancellation() || !self) co_return;
    }
    // The loop also ends when the version changes or the root is gone. The first case stops here;
    // in the second StarVfx() returns null and nothing plays.
    if (version != starVfxVersion_) co_return;
    if (engine::UIParticle* effect = StarVfx()) RestartCardStarVfx(*effect);
}

// --- Press ---

void UISkillUpgradeItem::OnSelectCard() {
    // A bound card hands over just its index; applying the card and resuming the run are not done
    // here.
    if (popup_ != nullptr && slotIndex_ >= 0) {
        popup_->RequestCardSelection(slotIndex_);
        return;
    }
    PlayerControl* hero = player_.Get();
    // Without a hero the press ends before the resume below, so it does not continue the run.
    if (hero == nullptr) return;
    if (skillUpgradeCard_) {
        ApplySkillUpgradeCard(*skillUpgradeCard_);
    } else if (newSkillCard_) {
        CombatStats* stats = hero->GetCombatStats();
        const std::shared_ptr<BaseAbilities>& skill = newSkillCard_->SkillConfig();
        const HeroBaseLogic* logic = hero->Logic();
        // The skill is attached only if statistics, skill and weapon logic exist and the logic
        // supports it. Otherwise it is left out, and the run is still asked to resume.
        if (stats != nullptr && skill && logic != nullptr && logic->SupportsAbility(skill.get()))
            AttachRoguelikeSkill(*hero, *stats, skill, newSkillCard_->SkillName());
    }
    // Only a paused run resumes: a finished one stays finished.
    if (const engine::Ref<GameplayManager>& manager = GameplayManager::Instance()) manager->ResumeGameplay();
}

}  // namespace game
