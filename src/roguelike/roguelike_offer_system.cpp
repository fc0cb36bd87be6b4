/*
 * Builds level-up offers of up to three cards. GenerateOffer asks RollCard for one card at a time;
 * RollCard rolls between skill and hero-stat cards until one fits, then falls back to a stat card
 * of any rarity. The key of each accepted card joins a set passed to the later draws, which keeps
 * two cards from upgrading the same thing. Start initialises the databases and fills the shared
 * skill pool, and OnWaveStarted can put a scenario's stat table in place of the base one.
 */
#include "roguelike/roguelike_offer_system.h"

#include <algorithm>
#include <utility>

#include "config/hero_config.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_control.h"
#include "progression/hero_progression_service.h"
#include "roguelike/stat_upgrade_database_so.h"
#include "roguelike/stat_upgrade_scenario_config_so.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_database_so.h"
#include "skills/framework/skill_upgrade_database_so.h"

namespace game {
namespace {

constexpr int kGeneratedOfferCardCount = 3;
// Bounds the retries in RollCard, which could otherwise go on without end, for instance when
// neither group has a card left.
constexpr int kCardAttemptsPerDraw = 250;

bool HeroSupportsOfferSkill(const PlayerControl& hero, const BaseAbilities* skill) {
    const HeroBaseLogic* logic = hero.Logic();
    return skill != nullptr && logic != nullptr && logic->SupportsAbility(skill);
}

// A slot is taken only when the list reaches it and holds a skill there. With one attached skill,
// slots 1 and 2 are free; a null entry within the list is free as well.
bool OfferSkillSlotIsTaken(const CombatStats& stats, int slot) {
    const CombatStats::SkillList& skills = stats.SkillAttached();
    return slot < static_cast<int>(skills.size()) && skills[static_cast<size_t>(slot)] != nullptr;
}

}  // namespace

void RoguelikeOfferSystem::Start() {
    if (statDatabase) statDatabase->Initialize();
    // Without a skill database heroSkillPool stays as it is.
    if (!skillDatabase) return;
    skillDatabase->Initialize();
    SkillList skills = skillDatabase->GetSkills();
    if (skills != heroSkillPool) heroSkillPool = std::move(skills);
}

std::vector<RoguelikeCard> RoguelikeOfferSystem::GenerateOffer(PlayerControl& hero, int picksPerOffer) {
    std::vector<RoguelikeCard> cards;
    if (hero.GetCombatStats() == nullptr) return cards;
    const CombatStats& stats = *hero.GetCombatStats();
    OfferKeySet keys;
    // With fewer free slots than picks, at most one new skill per free slot; otherwise no limit.
    const int emptySlots = CountEmptySkillSlots(hero);
    const bool newSkillsLimited = emptySlots < picksPerOffer;
    int newSkillCards = 0;
    for (int draw = 0; draw < kGeneratedOfferCardCount; ++draw) {
        // A new skill needs a slot of its own. With 1 free slot and 2 picks, the first new-skill
        // card makes this false for the remaining draws.
        const bool allowNewSkill = !newSkillsLimited || newSkillCards < emptySlots;
        std::optional<RoguelikeCard> card = RollCard(hero, keys, allowNewSkill);
        // A failed draw leaves a gap, which the loop below tries to fill with stat cards.
        if (!card) continue;
        RegisterOfferKey(keys, *card);
        if (std::holds_alternative<NewSkillCardData>(*card)) ++newSkillCards;
        cards.push_back(std::move(*card));
    }
    while (static_cast<int>(cards.size()) < kGeneratedOfferCardCount) {
        std::optional<HeroStatCardData> fallback = FallbackHeroStatCard(stats, keys);
        if (!fallback) fallback = FallbackHeroStatCard(stats, keys);
        // Ends the loop when no stat card comes back, so an offer can hold fewer than three cards,
        // or none.
        if (!fallback) break;
        // Must come before the move: the conversion to RoguelikeCard copies the data and leaves
        // fallback intact.
        RegisterOfferKey(keys, *fallback);
        cards.emplace_back(std::move(*fallback));
    }
    return cards;
}

int RoguelikeOfferSystem::CountEmptySkillSlots(PlayerControl& hero) const {
    const CombatStats* stats = hero.GetCombatStats();
    if (stats == nullptr) return 0;
    const int openSlots = GetMaxOpenSkillSlots(hero);
    int empty = 0;
    for (int slot = 0; slot < openSlots; ++slot) {
        if (!OfferSkillSlotIsTaken(*stats, slot)) ++empty;
    }
    return empty;
}

// Chooses the stat table for the new wave. The previous wave's table is dropped first, so an early
// return leaves the base statDatabase in use.
void RoguelikeOfferSystem::OnWaveStarted(int waveNumber) {
    scenarioStatDatabase_.reset();
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    if (!manager || manager->RunMode().type != RunModeType::Campaign || !DataManager::PlayerData ||
        !statScenarioConfig)
        return;
    const std::shared_ptr<StageConfigSO> stage = manager->CurrentStage();
    // Without a current stage the player's LevelProgress serves as the stage id.
    const int stageId = stage ? stage->StageID : DataManager::PlayerData->LevelProgress;
    scenarioStatDatabase_ = statScenarioConfig->Resolve(stageId, waveNumber);
}

void RoguelikeOfferSystem::ResetStatDatabase() {
    scenarioStatDatabase_.reset();
}

// Returns a reference to the member itself, so one held across OnWaveStarted or ResetStatDatabase
// can turn null or change its table.
const std::shared_ptr<StatUpgradeDatabaseSO>& RoguelikeOfferSystem::StatDatabase() const {
    return scenarioStatDatabase_ ? scenarioStatDatabase_ : statDatabase;
}

// A hero with a config draws on his exclusive skills, as far as they are unlocked; the shared pool
// serves only heroes without a config. In both cases the hero's logic must support the skill.
RoguelikeOfferSystem::SkillList RoguelikeOfferSystem::GetHeroSkillPool(const PlayerControl& hero) const {
    SkillList pool;
    if (const HeroConfig* config = hero.GetHeroConfig()) {
        // An unowned hero gets an empty pool, which also means no open skill slots.
        if (!HeroProgressionService::IsOwned(config->HeroID())) return pool;
        for (const std::shared_ptr<BaseAbilities>& skill : config->ExclusiveSkills()) {
            // The support check comes first because it turns away null skills, so skill->ID is
            // read only from an existing one.
            if (HeroSupportsOfferSkill(hero, skill.get()) &&
                HeroProgressionService::IsSkillUnlocked(config->HeroID(), skill->ID))
                pool.push_back(skill);
        }
        return pool;
    }
    for (const std::shared_ptr<BaseAbilities>& skill : heroSkillPool) {
        if (HeroSupportsOfferSkill(hero, skill.get())) pool.push_back(skill);
    }
    return pool;
}

// Follows the same choice as GetHeroSkillPool: a hero with a config doesn't fall back to the
// shared database, even when his own is null.
const SkillUpgradeDatabaseSO* RoguelikeOfferSystem::GetSkillUpgradeDatabase(const PlayerControl& hero) const {
    if (const HeroConfig* config = hero.GetHeroConfig()) return config->SkillUpgradeDatabase().get();
    return skillDatabase.get();
}

int RoguelikeOfferSystem::GetMaxOpenSkillSlots(const PlayerControl& hero) const {
    // Without a skill to offer no slot counts as open, so CountEmptySkillSlots gives 0 and
    // GetEmptySkillSlot gives -1.
    if (GetHeroSkillPool(hero).empty()) return 0;
    int stage = 1;
    if (DataManager::PlayerData) {
        stage = DataManager::PlayerData->LevelDisplay;
    } else {
        engine::Log::Error("RoguelikeOfferSystem: no player data to count skill slots by; stage 1 assumed");
    }
    switch (stage) {
        case 1:
            return 1;
        case 2:
            return 2;
        // Any other stage opens three slots, a value below 1 included.
        default:
            return 3;
    }
}

// Returns the lowest free slot, so a gap is filled before the end of the list; -1 tells
// RollSkillCard that there is no room.
int RoguelikeOfferSystem::GetEmptySkillSlot(const PlayerControl& hero) const {
    const CombatStats* stats = hero.GetCombatStats();
    if (stats == nullptr) return -1;
    const int openSlots = GetMaxOpenSkillSlots(hero);
    for (int slot = 0; slot < openSlots; ++slot) {
        if (!OfferSkillSlotIsTaken(*stats, slot)) return slot;
    }
    return -1;
}

std::optional<RoguelikeCard> RoguelikeOfferSystem::RollCard(PlayerControl& hero, const OfferKeySet& keys,
                                                            bool allowNewSkill) {
    const CombatStats* stats = hero.GetCombatStats();
    if (stats == nullptr) return std::nullopt;
    // Selects the pair of group weights: by the defaults, skill cards go from 25 in 100 to 40 in
    // 100 once the list has an entry.
    const bool hasSkill = !stats->SkillAttached().empty();
    for (int attempt = 0; attempt < kCardAttemptsPerDraw; ++attempt) {
        // Rolled anew on each attempt, so a failed skill card can be followed by a stat card.
        // Without a config it is a stat card each time.
        const bool skillGroup = roguelikeConfig && roguelikeConfig->RollSkillCardGroup(hasSkill);
        if (skillGroup) {
            if (std::optional<RoguelikeCard> card = RollSkillCard(hero, keys, allowNewSkill)) return card;
        } else if (std::optional<HeroStatCardData> card = RollHeroStatCard(*stats, keys)) {
            return RoguelikeCard(std::move(*card));
        }
    }
    if (std::optional<HeroStatCardData> card = FallbackHeroStatCard(*stats, keys))
        return RoguelikeCard(std::move(*card));
    return std::nullopt;
}

std::optional<HeroStatCardData> RoguelikeOfferSystem::RollHeroStatCard(const CombatStats& stats,
                                                                       const OfferKeySet& keys) const {
    return PickHeroStatCard(stats, keys, StatCardRarity::Rolled);
}

std::optional<HeroStatCardData> RoguelikeOfferSystem::FallbackHeroStatCard(const CombatStats& stats,
                                                                           const OfferKeySet& keys) const {
    return PickHeroStatCard(stats, keys, StatCardRarity::Any);
}

// Draws a stat card from the configs valid for these stats, leaving out stats already offered.
// Rolled narrows them to one rarity first; Any skips that roll and picks among all of them.
std::optional<HeroStatCardData> RoguelikeOfferSystem::PickHeroStatCard(const CombatStats& stats,
                                                                       const OfferKeySet& keys,
                                                                       StatCardRarity rarityChoice) const {
    const std::shared_ptr<StatUpgradeDatabaseSO>& table = StatDatabase();
    if (!table) return std::nullopt;
    const std::set<StatsType> offered = OfferedStats(keys);
    std::vector<StatUpgradeDatabaseSO::Config> candidates = table->GetValidConfigs(&stats, &offered);
    if (candidates.empty()) return std::nullopt;
    if (rarityChoice == StatCardRarity::Rolled) {
        const RarityType rarity = roguelikeConfig ? roguelikeConfig->RollRarity(false) : RarityType::Common;
        std::vector<StatUpgradeDatabaseSO::Config> ofRarity;
        for (const StatUpgradeDatabaseSO::Config& config : candidates) {
            if (config->StatUpgradeInfo()->RarityType == rarity) ofRarity.push_back(config);
        }
        // When no candidate has the rolled rarity, all of them stay in play, so an unlucky roll
        // costs no card.
        if (!ofRarity.empty()) candidates = std::move(ofRarity);
    }
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
    const StatUpgradeInfor& picked = *candidates[pick]->StatUpgradeInfo();
    // A last check that the picked stat isn't already on another card, whatever the table
    // returned.
    if (keys.contains(StatOfferKey(picked.StatsType))) return std::nullopt;
    return HeroStatCardData(picked, &stats);
}

}  // namespace game
