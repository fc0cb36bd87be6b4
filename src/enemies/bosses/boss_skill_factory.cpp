/*
 * Creates skill logic from a table that maps each kind to a maker function. Get, Has and Register
 * share that one table, so a registration affects skills made afterwards and leaves existing ones
 * alone.
 */
#include "enemies/bosses/boss_skill_factory.h"

#include <map>

#include "enemies/bosses/forward_strike_skill.h"
#include "enemies/bosses/melee_attack_skill.h"
#include "enemies/bosses/ranged_projectile_skill.h"
#include "enemies/bosses/state_chain_skill.h"

namespace game {
namespace {

template <class T>
std::unique_ptr<BossSkillLogic> Make() {
    return std::make_unique<T>();
}

// Returned by reference because Register changes it. Filled with the built-in kinds on first use,
// so an early registration already finds them there.
std::map<BossSkillType, BossSkillFactory::Maker>& Table() {
    static std::map<BossSkillType, BossSkillFactory::Maker> table{
        {BossSkillType::MeleeAttack, &Make<MeleeAttackSkill>},
        {BossSkillType::ForwardStrike, &Make<ForwardStrikeSkill>},
        {BossSkillType::RangedProjectile, &Make<RangedProjectileSkill>},
        {BossSkillType::StateChain, &Make<StateChainSkill>},
    };
    return table;
}

}  // namespace

std::unique_ptr<BossSkillLogic> BossSkillFactory::Get(BossSkillType type) {
    if (type == BossSkillType::None) return nullptr;
    const auto found = Table().find(type);
    if (found == Table().end()) return nullptr;
    std::unique_ptr<BossSkillLogic> logic = found->second();
    // A maker whose product carries another kind would pair the wrong configuration class with it.
    return logic && logic->type == type ? std::move(logic) : nullptr;
}

// None is ruled out apart from the table, so even a maker registered for None is not reported or
// used.
bool BossSkillFactory::Has(BossSkillType type) {
    return type != BossSkillType::None && Table().contains(type);
}

BossSkillFactory::Maker BossSkillFactory::Register(BossSkillType type, Maker maker) {
    auto& table = Table();
    const auto found = table.find(type);
    // Read before the table changes. Passing the returned maker back to Register undoes the
    // change; a null one removes the kind again.
    const Maker previous = found != table.end() ? found->second : nullptr;
    if (maker == nullptr) {
        table.erase(type);
    } else {
        table[type] = maker;
    }
    return previous;
}

}  // namespace game
