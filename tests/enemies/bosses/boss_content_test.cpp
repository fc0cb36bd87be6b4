/*
 * Loads the enemy templates and built-in content from the content directory and checks that the
 * bosses' data fits together. ForEachBoss turns database rows into initialised boss copies and
 * hands them to a visitor, which reads configurations and animator data; no frames are run. In the
 * first test Gather collects the names that each skill's configuration relies on, and these are
 * then looked up in the boss's controller, effects and sockets. The other tests gather facts over
 * the whole walk and compare them at its end, so a shrunken roster fails there too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "boss_test_rig.h"
#include "config/builtin/builtin_content.h"
#include "config/content_object.h"
#include "data/records/player_default_config.h"
#include "enemies/bosses/enemy_boss_lion_ant.h"
#include "enemies/bosses/forward_strike_skill.h"
#include "enemies/bosses/melee_attack_skill.h"
#include "enemies/bosses/named_bosses.h"
#include "enemies/bosses/ranged_projectile_skill.h"
#include "enemies/bosses/state_chain_skill.h"
#include "enemies/enemy_templates.h"
#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/state_name_hash.h"
#include "hero/player_control.h"

namespace game {
namespace {

const std::filesystem::path kContent = OSTIV_CONTENT_DIR;

// The moments the clip event names of the boss content raise.
const std::map<std::string, BossAnimEvent, std::less<>> kClipEvents{
    {"OnEnemyNormalAttackDamage", BossAnimEvent::NormalDamage},
    {"OnNormalSmashHit", BossAnimEvent::NormalDamage},
    {"OnEnemySkillDamage", BossAnimEvent::SkillDamage},
    {"OnAttackStartEvent", BossAnimEvent::AttackStart},
    {"OnAttackHitEvent", BossAnimEvent::AttackHit},
    {"OnAttackEndEvent", BossAnimEvent::AttackEnd},
    {"OnAttackSkillStart", BossAnimEvent::AttackSkillStart},
    {"OnStep", BossAnimEvent::Step},
    {"OnBeginDashForward", BossAnimEvent::BeginDashForward},
    {"OnOverlordLaserStart", BossAnimEvent::BeamStart},
    {"OnOverlordLaserStop", BossAnimEvent::BeamStop},
};

// What the skills of one boss name, gathered from their configurations.
struct Named {
    std::vector<std::string> states;
    // Holds the triggers a skill sets and also those it resets, as both must be parameters of the
    // controller.
    std::vector<std::string> triggers;
    // Each list holds events that the clips must raise.
    std::vector<std::vector<BossAnimEvent>> events;
    std::vector<std::string> vfxKeys;
    std::vector<std::string> socketKeys;
};

// Picks the configuration class by dynamic_cast. A configuration that matches no branch adds
// nothing, so a new kind of skill needs its own branch here before its names are checked.
void Gather(const BossSkillConfigSO& config, const EnemyBossSkillControl& boss, Named& named) {
    // A name whose hash is 0 counts as no state and is dropped, so an optional state left unset
    // does not fail the lookup later.
    const auto state = [&named](const std::string& name) {
        if (BossSkillLogic::ToStateHash(name) != 0) named.states.push_back(name);
    };
    // The key and the socket are recorded independently: an effect without a key can still name a
    // socket, and a keyed one need not use any.
    const auto effect = [&named](const BossSkillVfx& vfx) {
        if (!vfx.key.empty()) named.vfxKeys.push_back(vfx.key);
        if (vfx.placement == BossVfxPlacement::Socket) named.socketKeys.push_back(vfx.socketKey);
    };
    if (const auto* melee = dynamic_cast<const MeleeAttackSkillConfig*>(&config)) {
        state(melee->animState);
        // A sustained attack needs both the start and the stop of its beam, any other just the
        // damage moment. Both arms deduce the same vector type, which the conditional expression
        // requires.
        named.events.push_back(melee->sustainedDamage
                                   ? std::vector{BossAnimEvent::BeamStart, BossAnimEvent::BeamStop}
                                   : std::vector{BossAnimEvent::NormalDamage});
    } else if (const auto* strike = dynamic_cast<const ForwardStrikeSkillConfig*>(&config)) {
        // The boss's normal attack state stands in only when the strike has neither a trigger nor
        // a usable state. With a trigger set, animState is passed on as it is and dropped if it
        // hashes to 0.
        state(strike->animTrigger.empty() && BossSkillLogic::ToStateHash(strike->animState) == 0
                  ? boss.NormalAttackStateName()
                  : strike->animState);
        state(strike->trackState);
        if (!strike->animTrigger.empty()) named.triggers.push_back(strike->animTrigger);
        named.triggers.insert(named.triggers.end(), strike->resetTriggers.begin(),
                              strike->resetTriggers.end());
        // Adds three separate lists. An empty one demands nothing, because the test's inner loop
        // then has no event to look for.
        named.events.insert(named.events.end(), {strike->startEvents, strike->hitEvents, strike->endEvents});
        effect(strike->startVfx);
        effect(strike->hitVfx);
    } else if (const auto* ranged = dynamic_cast<const RangedProjectileSkillConfig*>(&config)) {
        state(boss.NormalAttackStateName());
        named.events.insert(named.events.end(), {ranged->launchEvents, ranged->endEvents});
        named.socketKeys.push_back(ranged->spawnSocketKey);
    } else if (const auto* chain = dynamic_cast<const StateChainSkillConfig*>(&config)) {
        for (const StateChainStep& step : chain->steps) state(step.state);
        // The indicator event matters only when there is a prefab to show, so a chain without one
        // demands no such event of the clips.
        if (chain->IndicatorPrefab() != nullptr) named.events.push_back({chain->indicatorEvent});
        effect(chain->hitVfx);
    }
}

class BossContentTest : public ::testing::Test {
protected:
    BossContentTest() {
        report = EnemyTemplates::Load(library, kContent / "EnemyTemplates");
        content = BuiltInContent::Load(kContent);
    }
    // The catalogue is static and outlives the fixture, so it is emptied here to keep one test's
    // entries out of the next.
    ~BossContentTest() override { BossSkillCatalog::Clear(); }

    // Static because it runs in the initialiser of library, while the fixture is still being
    // constructed. The component types have to be registered before the constructor body loads
    // templates.
    static engine::ComponentTypes Types() {
        engine::ComponentTypes types;
        EnemyTemplates::RegisterComponentTypes(types);
        return types;
    }

    // Every database row whose template is a boss, built and initialised as a spawn does; the burrowing
    // boss only when asked for.
    template <class Visit>
    void ForEachBoss(const Visit& visit, bool withBurrowing = false) {
        // A failed assertion returns from this helper only, not from the calling test. The test
        // goes on, and its checks on what the visitor gathered fail as well.
        ASSERT_TRUE(content.EnemyDatabase);
        for (const auto& row : content.EnemyDatabase->Enemies) {
            if (!row) continue;
            // A row without a prefab name, or whose template is not in the library, ends up with a
            // null root and is skipped. The null test below must stay first, as the others read
            // components from root.
            const std::optional<std::string> name = content.EnemyDatabase->GetEnemyPrefab(row->ID);
            const engine::GameObject* root = name ? library.Find(*name) : nullptr;
            // The burrowing boss's roster comes with its own content.
            if (root == nullptr || root->GetComponent<EnemyBossSkillControl>() == nullptr ||
                (!withBurrowing && root->GetComponent<EnemyBossLionAnt>() != nullptr))
                continue;
            engine::GameObject* copy = library.Instantiate(*name, {0, 0, 0}, engine::IdentityRotation());
            auto* boss = copy->GetComponent<EnemyBossSkillControl>();
            boss->Init(row.get(), 1.5f);
            // Adds the template's name to each failure inside the visitor. An ASSERT there leaves
            // only that one call, so the remaining bosses are still visited.
            SCOPED_TRACE(*name);
            visit(*row, *boss);
        }
    }

    // Declared first, so it is constructed before the library and the content and destroyed after
    // them.
    testing::EnemyRig rig;
    engine::TemplateLibrary library{Types()};
    engine::TemplateLibrary::LoadReport report;
    BuiltInContent content;
};

// Every boss class has a row with its stats, a pattern and a skill list that all load and build; every
// state, trigger, event, effect and socket its skills name stands in its animator data or on its object, and
// every event its clips raise has a receiver on its model.
TEST_F(BossContentTest, EverySkillFindsWhatItNamesInItsBoss) {
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    std::set<std::type_index> classes;
    ForEachBoss([&](const EnemyConfigs& row, EnemyBossSkillControl& boss) {
        // typeid on a reference to a polymorphic object gives its dynamic class, so two rows that
        // share a boss class count once.
        classes.insert(typeid(boss));
        EXPECT_GE(row.Health, 600);
        EXPECT_LE(row.Health, 8000);
        EXPECT_GE(row.Damage, 15);
        EXPECT_LE(row.Damage, 70);
        EXPECT_NE(BossSkillCatalog::FindPattern(row.BossPattern), nullptr) << row.BossPattern;
        ASSERT_FALSE(row.BossSkills.empty());
        // A shorter list would mean that a named skill was not built, and the walk below would
        // miss the names it uses.
        ASSERT_EQ(boss.Skills().size(), row.BossSkills.size()) << "every skill built, a basic one among them";

        const engine::anim::Animator* animator = boss.GetEnemyAnimator()->Animator();
        ASSERT_NE(animator, nullptr);
        const engine::anim::AnimatorController& controller = *animator->controller();
        Named named;
        for (const auto& skill : boss.Skills()) Gather(*skill->BaseConfig(), boss, named);
        // State indices start at 0, so only a negative result means that the state is missing.
        for (const std::string& state : named.states)
            EXPECT_GE(controller.FindState(engine::StateNameToId(state)), 0) << "state " << state;
        for (const std::string& trigger : named.triggers) {
            const int index = controller.FindParameter(engine::StateNameToId(trigger));
            // Has to be an ASSERT: the index is used as a subscript next, and a negative one cast
            // to size_t would be far out of range.
            ASSERT_GE(index, 0) << "trigger " << trigger;
            EXPECT_EQ(controller.parameters()[static_cast<size_t>(index)].type,
                      engine::anim::AnimatorParameterType::Trigger);
        }

        for (const std::string& key : named.vfxKeys) EXPECT_NE(boss.GetVfx(key), nullptr) << "effect " << key;
        for (const std::string& key : named.socketKeys)
            EXPECT_FALSE(boss.GetSockets(key).empty()) << "socket " << key;

        // Collected over every state of the controller, not just those the skills name, so an
        // event counts as raised wherever in the controller it stands.
        std::set<BossAnimEvent> raised;
        const auto receivers = boss.GetEnemyAnimator()->gameObject()->GetComponents<engine::Component>();
        for (const auto& state : controller.states()) {
            for (const auto& event : state.events) {
                // An event name missing from kClipEvents adds nothing to raised, yet it still
                // needs a receiver below.
                if (const auto found = kClipEvents.find(event.name); found != kClipEvents.end())
                    raised.insert(found->second);
                // The cast goes sideways from the component to the receiver interface and gives
                // null for a component that does not implement it.
                const bool received = std::any_of(receivers.begin(), receivers.end(), [&](auto* component) {
                    const auto* receiver =
                        dynamic_cast<const engine::anim::AnimationEventReceiver*>(component);
                    return receiver != nullptr && receiver->HandlesAnimationEvent(event.name);
                });
                EXPECT_TRUE(received) << state.name << ": " << event.name;
            }
        }
        // Every event of a list is required, not just one: a sustained attack's pair passes only
        // if the clips hold both "OnOverlordLaserStart" and "OnOverlordLaserStop".
        for (const auto& list : named.events)
            for (BossAnimEvent event : list)
                EXPECT_TRUE(raised.contains(event)) << "no clip raises event " << static_cast<int>(event);
    });
    // A lower bound, so further classes can join freely. The burrowing boss is not counted, since
    // this walk leaves it out.
    EXPECT_GE(classes.size(), 26u);
}

// Across the roster every kind, hit shape, selection and basic order is met, and so is each option that
// changes how a fight runs.
TEST_F(BossContentTest, TheRosterUsesEveryKindAndOption) {
    std::set<BossSkillType> kinds;
    std::set<BossHitShape> shapes;
    std::set<BossSkillSelection> selections;
    std::set<BossBasicAttackOrder> orders;
    std::set<std::string> options;
    ForEachBoss([&](const EnemyConfigs&, EnemyBossSkillControl& boss) {
        selections.insert(boss.Pattern().selection);
        orders.insert(boss.Pattern().basicOrder);
        if (boss.Pattern().openWithBasicAttack) options.insert("openWithBasicAttack");
        for (const auto& skill : boss.Skills()) {
            const BossSkillConfigSO& config = *skill->BaseConfig();
            kinds.insert(config.SkillType());
            if (config.Hit() != nullptr) shapes.insert(config.Hit()->shape);
            if (config.chainNextAction) options.insert("chainNextAction");
            // A negative value means that no rest is set, while 0 is a setting of its own and
            // counts.
            if (config.restAfter >= 0) options.insert("restAfter");
            const auto* melee = dynamic_cast<const MeleeAttackSkillConfig*>(&config);
            // The beam counts only on the Overlord's class; a sustained attack of another boss
            // does not satisfy this option.
            if (melee != nullptr && melee->sustainedDamage &&
                dynamic_cast<EnemyBossOverlord*>(&boss) != nullptr)
                options.insert("the Overlord's beam");
            const auto* ranged = dynamic_cast<const RangedProjectileSkillConfig*>(&config);
            if (ranged != nullptr && ranged->launchCount > 1) options.insert("volley");
            const auto* chain = dynamic_cast<const StateChainSkillConfig*>(&config);
            // Both conditions must hold on the same chain. A telegraph on one skill and a moving
            // step on another do not add up to this option.
            if (chain != nullptr && chain->IndicatorPrefab() != nullptr &&
                std::any_of(chain->steps.begin(), chain->steps.end(),
                            [](const auto& step) { return step.IsMoving(); }))
                options.insert("walking chain with telegraph");
        }
    });
    // These counts are exact, so a fifth kind in use gives 5 and fails until the number is raised
    // along with it.
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_EQ(shapes.size(), 4u);
    EXPECT_EQ(selections.size(), 2u);
    EXPECT_EQ(orders.size(), 2u);
    EXPECT_EQ(options,
              (std::set<std::string>{"openWithBasicAttack", "chainNextAction", "restAfter",
                                     "the Overlord's beam", "volley", "walking chain with telegraph"}));
}

// A boss walks up only to his engagement range and fights from there, so the default hero must reach him
// there: with every special skill cooling down, the range (the largest reach of his basic attacks, else his
// configured one) is within the hero's.
TEST_F(BossContentTest, EveryBossEngagesWithinTheDefaultHerosReach) {
    const auto defaults = LoadContentObject<PlayerDefaultConfigSO>(kContent, "PlayerDefaultConfigSO");
    ASSERT_TRUE(defaults);
    const float reach = defaults->RangePunch * PlayerControl::AttackRangeMultiplier;
    std::set<std::type_index> classes;
    ForEachBoss(
        [&](const EnemyConfigs&, EnemyBossSkillControl& boss) {
            classes.insert(typeid(boss));
            // The cooldowns must start before the refresh; otherwise AttackDistance would keep a
            // range worked out while the special skills were still ready.
            for (const auto& skill : boss.Skills())
                if (!skill->BaseConfig()->IsBasicAttack()) skill->StartCooldown();
            boss.RefreshEngagementRange();
            EXPECT_LE(boss.AttackDistance(), reach);
        },
        true);
    // One more than the first test's 26, because this walk passes true and so takes in the
    // burrowing boss.
    EXPECT_GE(classes.size(), 27u) << "every boss class, the burrowing one too";
}

}  // namespace
}  // namespace game
