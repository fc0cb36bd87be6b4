// The arena's feedback: the hero's effects played on request and the floating labels for collected drops,
// healing and damage.
#include <algorithm>
#include <cmath>

#include "config/config_holder.h"
#include "config/economy/reward_icon_database_so.h"
#include "config/presentation/hero_feedback_configs.h"
#include "config/rewards/reward_item_so.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/fx/world_text.h"
#include "engine/time.h"
#include "run/environment_control.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

constexpr float kShortestEffectDuration = 0.01f;
constexpr float kShortestLabelDuration = 0.01f;
constexpr float kSnowflakeLeadOut = 1.0f;  // the last snowflakes fall this long before the field ends
constexpr size_t kPendingRoom = 16;        // two per drop kind: ordinary and fortune
constexpr engine::Vector4 kDefaultHealingColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Vector4 kDefaultDamageColor{1.0f, 0.0f, 0.0f, 1.0f};
const char* const kInGameUpgradeStop = "StopInGameUpgradeVfxAfterDuration";

// Clears the live particles before playing, so a second request starts the effect from its
// beginning instead of adding to what is still on screen. Child systems are stopped and played
// along with the parent.
void RestartWithChildren(engine::ParticleSystem* system) {
    if (system == nullptr) return;
    system->Stop(engine::ParticleChildren::Include, engine::ParticleStopBehavior::StopEmittingAndClear);
    system->Play(engine::ParticleChildren::Include);
}

// Every recorded colour at alpha × factor.
void SetOpacity(const ItemCollectedRuntime& slot, float factor) {
    // The alpha is computed from the recorded colour, not the one now on the sprite, so repeated
    // calls do not compound: a recorded 0.8 at factor 0.5 gives 0.4 however often it is set.
    // SpriteColors runs parallel to SpriteRenderers, as TextColors does to Texts, and a destroyed
    // renderer is skipped without shifting the indices.
    for (size_t i = 0; i < slot.SpriteRenderers.size(); ++i) {
        if (engine::SpriteRenderer* sprite = slot.SpriteRenderers[i].Get()) {
            engine::Vector4 color = slot.SpriteColors[i];
            color.a *= factor;
            sprite->SetColor(color);
        }
    }
    for (size_t i = 0; i < slot.Texts.size(); ++i) {
        if (engine::WorldText* text = slot.Texts[i].Get()) {
            engine::Vector4 color = slot.TextColors[i];
            color.a *= factor;
            text->SetColor(color);
        }
    }
}

// "+" or "-" and the amount, written into every label of the slot without allocating.
void SetLabelTexts(const ItemCollectedRuntime& slot, char sign, float amount, int32_t maxDecimalPlaces) {
    for (const engine::Ref<engine::WorldText>& text : slot.Texts) {
        if (!text) continue;
        std::string written(1, sign);  // short numbers stay within the string's own room
        CompactNumberFormatter::AppendFormatted(written, amount, maxDecimalPlaces);
        text->SetText(written);
    }
}

// Takes the object's present look as the slot's resting state, so it must run before the label has
// moved or faded. The icon may be null, as it is for health labels. Inactive children are
// included, and the object is switched off at the end because an inactive object is what marks a
// slot as free.
ItemCollectedRuntime RecordSlot(engine::GameObject& object, engine::SpriteRenderer* icon) {
    ItemCollectedRuntime slot;
    slot.Transform = object.transform();
    slot.Icon = icon;
    for (engine::SpriteRenderer* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        slot.SpriteRenderers.emplace_back(sprite);
        slot.SpriteColors.push_back(sprite->color());
    }
    for (engine::WorldText* text : object.GetComponentsInChildren<engine::WorldText>(true)) {
        slot.Texts.emplace_back(text);
        slot.TextColors.push_back(text->color());
    }
    slot.StartLocalPosition = object.transform()->localPosition();
    object.SetActive(false);
    return slot;
}

// The object's own active flag is the only busy marker. It reads activeSelf, so switching off a
// parent does not make a showing label look free, and a slot whose transform is gone is never
// free.
bool IsFree(const ItemCollectedRuntime& slot) {
    return slot.Transform && !slot.Transform->gameObject()->activeSelf();
}

engine::Vector4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

// --- Effects ---

void EnvironmentControl::PlayHeroReviveVfx(engine::Vector3 position) {
    engine::GameObject* root = heroRevive_.root.Get();
    if (root == nullptr) return;
    root->transform()->SetPosition(position);
    // Each listed system is restarted by itself with its children excluded, so a system that is
    // both listed and a child of another is not restarted twice.
    for (const auto& system : heroRevive_.particles) {
        if (!system) continue;
        system->Stop(engine::ParticleChildren::Exclude, engine::ParticleStopBehavior::StopEmittingAndClear);
        system->Play(engine::ParticleChildren::Exclude);
    }
}

void EnvironmentControl::PlayMainMenuUpgradeVfx(MainMenuUpgradeType upgradeType) {
    switch (upgradeType) {
        case MainMenuUpgradeType::MaxHP:
            RestartWithChildren(maxHpUpgradeVfx.Get());
            break;
        case MainMenuUpgradeType::Income:
            RestartWithChildren(incomeUpgradeVfx.Get());
            break;
        case MainMenuUpgradeType::PowerUp:
            RestartWithChildren(damageUpgradeVfx.Get());
            break;
    }
}

void EnvironmentControl::PlayInGameUpgradeVfx(float duration) {
    // The order matters: the running effect is stopped first, then the new one is played, and the
    // raised version is captured last for the delayed stop.
    StopInGameUpgradeVfx();
    RestartWithChildren(inGameUpgradeVfx.Get());
    const int32_t version = ++inGameUpgradeVfxVersion_;
    // Frame time, not the run's: the effect ends on time also while the run is paused for the level-up.
    Invoke(kInGameUpgradeStop, std::max(duration, kShortestEffectDuration), [this, version] {
        // A stop scheduled for an earlier play must not cut off a later one. If the first play
        // captured version 1 and a second raised it to 2, the first callback finds 1 against 2 and
        // leaves the effect running.
        if (version != inGameUpgradeVfxVersion_) return;
        if (engine::ParticleSystem* system = inGameUpgradeVfx.Get())
            system->Stop(engine::ParticleChildren::Include,
                         engine::ParticleStopBehavior::StopEmittingAndClear);
    });
}

void EnvironmentControl::PlayFrozenFieldVfx(float duration) {
    engine::GameObject* root = frozenField_.root.Get();
    if (root == nullptr) return;
    root->SetActive(true);
    for (const auto& reference : frozenField_.particles) {
        engine::ParticleSystem* system = reference.Get();
        if (system == nullptr) continue;
        system->Stop(engine::ParticleChildren::Exclude, engine::ParticleStopBehavior::StopEmittingAndClear);
        // Looping keeps the field going past a single cycle, so nothing in this method ends it.
        system->looping = true;
        // A duration of zero or less leaves the systems' present timing alone and just restarts
        // them.
        if (duration > 0) {
            system->duration = duration;
            const std::string& name = system->gameObject()->name();
            // Systems are picked out by object name, so renaming one of these objects silently
            // drops its timing. These three get particles that live as long as the field does.
            if (name == "Freeze circle" || name == "Sides" || name == "Light")
                system->startLifetime = duration;
            if (name == "Snowflakes" && !system->bursts.empty() &&
                system->bursts.front().repeatInterval > 0) {
                engine::ParticleBurst& burst = system->bursts.front();
                // Bursts are fitted into the time before the lead-out and rounded up. With a
                // duration of 5 and an interval of 0.5, (5 - 1) / 0.5 gives 8 bursts; a duration
                // of 0.5 gives ceil(-1) = -1, which the next line raises to 1. The interval was
                // checked above zero before this division.
                const float cycles = std::ceil((duration - kSnowflakeLeadOut) / burst.repeatInterval);
                burst.cycleCount = std::max(static_cast<int>(cycles), 1);
            }
        }
        system->Play(engine::ParticleChildren::Exclude);
    }
}

// --- Slots ---

void EnvironmentControl::RecordFeedbackSlots() {
    // Slots listed in the fields win; the root's children are used only when the list is empty.
    // The method is called before every label, and the emptiness checks make it cheap once slots
    // are recorded and keep a moving label from being recorded as a resting one.
    if (itemCollectedSlots.empty() && itemCollectedSlotRoot) {
        for (int i = 0; i < itemCollectedSlotRoot->childCount(); ++i)
            itemCollectedSlots.emplace_back(itemCollectedSlotRoot->GetChild(i)->gameObject());
    }
    if (heroHealingSlots.empty() && heroHealingSlotRoot) {
        for (int i = 0; i < heroHealingSlotRoot->childCount(); ++i)
            heroHealingSlots.emplace_back(heroHealingSlotRoot->GetChild(i)->gameObject());
    }
    if (itemCollectedRuntimes_.empty()) {
        for (const auto& object : itemCollectedSlots) {
            if (!object) continue;
            // The icon must sit on the slot object itself, not on a child; an object without one
            // is left out of the pool.
            if (auto* icon = object->GetComponent<engine::SpriteRenderer>())
                itemCollectedRuntimes_.push_back(RecordSlot(*object, icon));
        }
    }
    if (heroHealingRuntimes_.empty()) {
        for (const auto& object : heroHealingSlots) {
            // A health slot needs at least one text somewhere below it, active or not, since the
            // number is all it shows.
            if (object && object->GetComponentInChildren<engine::WorldText>(true) != nullptr)
                heroHealingRuntimes_.push_back(RecordSlot(*object, nullptr));
        }
    }
    pendingCollectedFeedback_.reserve(kPendingRoom);
}

// The reward table's icon first, else the icon database's; looked up again only when a source changes.
const Sprite* EnvironmentControl::CollectedIcon(EconomyType economyType) {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const RewardItemSO* rewardItems = holder ? holder->RewardItemSO.get() : nullptr;
    const RewardIconDatabaseSO* database = holder ? holder->RewardIconDatabase.get() : nullptr;
    if (rewardItems != collectedIcons_.rewardItems || database != collectedIcons_.iconDatabase) {
        collectedIcons_.rewardItems = rewardItems;
        collectedIcons_.iconDatabase = database;
        // One row per drop kind, saying where to look in both sources. The key field counts only
        // where isKey is true; in the other rows it is a filler.
        struct Source {
            EconomyType type;
            RewardType reward;  // None: not in the reward table
            ResourceTypes resource;
            bool isKey;
            KeyType key;
        };
        const Source sources[] = {
            {EconomyType::Gold, RewardType::Gold, ResourceTypes::Gold, false, KeyType::Silver},
            {EconomyType::Gem, RewardType::Gem, ResourceTypes::Gem, false, KeyType::Silver},
            {EconomyType::Ruby, RewardType::Ruby, ResourceTypes::Ruby, false, KeyType::Silver},
            {EconomyType::Sun, RewardType::None, ResourceTypes::Sun, false, KeyType::Silver},
            {EconomyType::SilverKey, RewardType::None, ResourceTypes::Key, true, KeyType::Silver},
            {EconomyType::GoldKey, RewardType::None, ResourceTypes::Key, true, KeyType::Gold},
            {EconomyType::Diamond, RewardType::Diamond, ResourceTypes::Diamond, false, KeyType::Silver},
        };
        // Old icons are dropped first, so a kind that the new sources do not know ends up without
        // an icon rather than with a stale one.
        collectedIcons_.icons = {};
        for (const Source& source : sources) {
            Sprite& icon = collectedIcons_.icons[static_cast<size_t>(source.type)];
            if (rewardItems != nullptr && source.reward != RewardType::None) {
                if (const auto row = rewardItems->GetRewardItem(source.reward, 0)) icon = row->Icon;
            }
            // The database is asked also when the reward row exists but its icon is empty. A kind
            // found in neither source stays empty and is reported as null below.
            if (!icon.empty() || database == nullptr) continue;
            const Sprite* fallback =
                source.isKey ? database->GetIcon(source.key) : database->GetIcon(source.resource);
            if (fallback != nullptr) icon = *fallback;
        }
    }
    const auto index = static_cast<size_t>(economyType);
    // A value outside the table, including a negative one, which the cast turns into a huge index,
    // yields null just like a kind without an icon.
    if (index >= collectedIcons_.icons.size() || collectedIcons_.icons[index].empty()) return nullptr;
    return &collectedIcons_.icons[index];
}

// --- Collected-drop labels ---

void EnvironmentControl::PlayCollectedEconomyFeedback(EconomyType economyType, float collectedAmount,
                                                      bool isFortuneBonus) {
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // amounts.
    if (economyType == EconomyType::EXP || !(collectedAmount > 0)) return;
    const Sprite* icon = CollectedIcon(economyType);
    if (icon == nullptr) return;
    RecordFeedbackSlots();
    if (itemCollectedRuntimes_.empty()) return;
    // Requests of the same kind, icon and fortune flag are merged while they wait. If every slot
    // is busy and drops of 5 and then 3 gold arrive, one request of 8 is left and later shows as a
    // single label. Fortune bonuses are kept apart from ordinary drops.
    auto pending = std::find_if(pendingCollectedFeedback_.begin(), pendingCollectedFeedback_.end(),
                                [&](const CollectedFeedbackRequest& request) {
                                    return request.EconomyType == economyType && request.Icon == icon &&
                                           request.IsFortuneBonus == isFortuneBonus;
                                });
    if (pending != pendingCollectedFeedback_.end()) {
        pending->Amount += collectedAmount;
    } else {
        pendingCollectedFeedback_.push_back({economyType, icon, collectedAmount, isFortuneBonus});
    }
    StartPendingCollectedFeedback();
}

// Hands waiting requests to free slots, oldest first, until either runs out. It is called when a
// request arrives and again from Update when a label ends, so a request left here is picked up
// later.
void EnvironmentControl::StartPendingCollectedFeedback() {
    while (!pendingCollectedFeedback_.empty()) {
        auto slot = std::find_if(itemCollectedRuntimes_.begin(), itemCollectedRuntimes_.end(), IsFree);
        if (slot == itemCollectedRuntimes_.end()) return;
        // Copied before the erase, which would otherwise leave a reference to a different element
        // or to none. StartCollectedLabel switches the slot on, so the next pass finds another
        // one.
        const CollectedFeedbackRequest request = pendingCollectedFeedback_.front();
        pendingCollectedFeedback_.erase(pendingCollectedFeedback_.begin());
        StartCollectedLabel(*slot, request);
    }
}

void EnvironmentControl::StartCollectedLabel(ItemCollectedRuntime& slot,
                                             const CollectedFeedbackRequest& request) {
    // Position, icon, text and opacity are all set before the object is switched on, so the
    // previous drop's look never shows. StartFloating comes last because it reads the world
    // position that BeginLabel has just restored.
    BeginLabel(slot);
    if (engine::SpriteRenderer* icon = slot.Icon.Get(); icon != nullptr && icon->sprite() != *request.Icon)
        icon->SetSprite(*request.Icon);
    // Gold is written without decimals, the other kinds with at most one.
    SetLabelTexts(slot, '+', std::max(request.Amount, 0.0f),
                  request.EconomyType == EconomyType::Gold ? 0 : 1);
    SetOpacity(slot, 1.0f);
    slot.Transform->gameObject()->SetActive(true);
    StartFloating(slot);
}

// --- Health numbers ---

void EnvironmentControl::PlayHeroHealingFeedback(float amount) {
    PlayHeroHealthFeedback(amount, true);
}

void EnvironmentControl::PlayHeroDamageFeedback(float amount) {
    PlayHeroHealthFeedback(amount, false);
}

void EnvironmentControl::PlayHeroHealthFeedback(float amount, bool healing) {
    if (!(amount > 0)) return;
    RecordFeedbackSlots();
    if (heroHealingRuntimes_.empty()) return;
    // Unlike drops, health numbers do not wait: with no free slot, a showing label is restarted
    // with the new amount.
    auto slot = std::find_if(heroHealingRuntimes_.begin(), heroHealingRuntimes_.end(), IsFree);
    if (slot == heroHealingRuntimes_.end()) {
        // Every label is showing: the oldest is taken over (the first of equals).
        slot = std::min_element(heroHealingRuntimes_.begin(), heroHealingRuntimes_.end(),
                                [](const ItemCollectedRuntime& a, const ItemCollectedRuntime& b) {
                                    return a.StartedSequence < b.StartedSequence;
                                });
    }
    if (!slot->Transform) return;  // the slot object is gone
    BeginLabel(*slot);
    SetLabelTexts(*slot, healing ? '+' : '-', amount, 1);
    const HeroHealthFeedbackConfigSO* config = heroHealthFeedbackConfig.get();
    const engine::Vector4 color =
        config == nullptr ? (healing ? kDefaultHealingColor : kDefaultDamageColor)
                          : ToVector(healing ? config->HealingTextColor() : config->DamageTextColor());
    // The recorded colours themselves are replaced, because every later fade step starts from
    // them. Setting the colour on the texts alone would be undone by the next SetOpacity.
    std::fill(slot->TextColors.begin(), slot->TextColors.end(), color);
    SetOpacity(*slot, 1.0f);
    slot->Transform->gameObject()->SetActive(true);
    StartFloating(*slot);
}

// --- The float ---

void EnvironmentControl::BeginLabel(ItemCollectedRuntime& slot) {
    ++slot.AnimationVersion;
    slot.StartedSequence = ++feedbackSequence_;
    slot.Floating = false;
    slot.Transform->SetLocalPosition(slot.StartLocalPosition);
}

// The first step is taken at once, as the float starts within the frame that asked for it.
void EnvironmentControl::StartFloating(ItemCollectedRuntime& slot) {
    slot.Floating = true;
    slot.Elapsed = 0;
    // Both ends are fixed in world space along the world's z axis, so the label does not follow
    // its parent if that moves during the float.
    slot.FloatStart = slot.Transform->position();
    slot.FloatEnd = slot.FloatStart + engine::Vector3(0.0f, 0.0f, 1.0f) * itemCollectedForwardDistance;
    StepFloating(slot);
}

void EnvironmentControl::StepFloating(ItemCollectedRuntime& slot) const {
    const float duration = std::max(itemCollectedDuration, kShortestLabelDuration);
    // Moves and fades in step with the elapsed share. With a duration of 1 and a distance of 2, an
    // elapsed 0.25 puts the label 0.5 along its way at 75% of its recorded alpha. The clamp keeps
    // a long frame from overshooting the end.
    slot.Elapsed += engine::Time::deltaTime();
    const float t = std::clamp(slot.Elapsed / duration, 0.0f, 1.0f);
    slot.Transform->SetPosition(slot.FloatStart + (slot.FloatEnd - slot.FloatStart) * t);
    SetOpacity(slot, 1.0f - t);
}

void EnvironmentControl::FinishFloating(ItemCollectedRuntime& slot) {
    slot.Floating = false;
    slot.StartedSequence = 0;
    slot.Transform->SetLocalPosition(slot.StartLocalPosition);
    SetOpacity(slot, 1.0f);
    slot.Transform->gameObject()->SetActive(false);
}

void EnvironmentControl::Update() {
    const float duration = std::max(itemCollectedDuration, kShortestLabelDuration);
    bool collectedSlotFreed = false;
    for (std::vector<ItemCollectedRuntime>* slots : {&itemCollectedRuntimes_, &heroHealingRuntimes_}) {
        for (ItemCollectedRuntime& slot : *slots) {
            if (!slot.Floating) continue;
            // The object was destroyed while floating. The slot is dropped from the stepping but
            // not counted as freed, since IsFree will not offer it again.
            if (!slot.Transform) {
                slot.Floating = false;
            } else if (slot.Elapsed < duration) {
                StepFloating(slot);
            } else {
                FinishFloating(slot);
                // Only drop labels have a queue, so a health label that ends has nothing to start.
                collectedSlotFreed |= slots == &itemCollectedRuntimes_;
            }
        }
    }
    // After the loop, so a label started on a freed slot is not stepped twice this frame.
    if (collectedSlotFreed) StartPendingCollectedFeedback();
}

// Ends a label at once, whatever its state. The bookkeeping is cleared even when the object is
// gone; the rest needs the transform.
void EnvironmentControl::ResetSlot(ItemCollectedRuntime& slot) {
    slot.StartedSequence = 0;
    ++slot.AnimationVersion;
    slot.Floating = false;
    if (!slot.Transform) return;
    slot.Transform->SetLocalPosition(slot.StartLocalPosition);
    SetOpacity(slot, 1.0f);
    slot.Transform->gameObject()->SetActive(false);
}

void EnvironmentControl::ResetItemCollectedSlots() {
    // The queue is emptied as well, or the next finished label would bring up drops from before
    // the reset.
    pendingCollectedFeedback_.clear();
    for (ItemCollectedRuntime& slot : itemCollectedRuntimes_) ResetSlot(slot);
    feedbackSequence_ = 0;
}

void EnvironmentControl::ResetHeroHealingSlots() {
    for (ItemCollectedRuntime& slot : heroHealingRuntimes_) ResetSlot(slot);
}

}  // namespace game
