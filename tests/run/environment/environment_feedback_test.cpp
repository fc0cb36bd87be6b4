/*
 * Drives the arena's label and particle feedback one eighth-second frame at a time and reads the
 * result back from its slots, queue and particle systems. The fixture builds the arena inactive. A
 * test first attaches configs or effect targets where it needs them, and Wake then adds the slots,
 * activates the arena and steps once. Collected drops wait in a queue when their slots are busy,
 * while health numbers push out the oldest label instead. Feedback is triggered either by direct
 * calls on the arena or through static events, and both end in the same slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/presentation/hero_feedback_configs.h"
#include "config/rewards/reward_item_so.h"
#include "core/game_event_bus.h"
#include "engine/fx/particle_system.h"
#include "engine/test_host.h"
#include "progression/main_menu_upgrade_manager.h"
#include "run/arena_label_slots.h"
#include "run/environment_control.h"

namespace game {
namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;
using engine::Vector4;
using testing::ShownLabel;
using testing::ShownLabels;

// An eighth is exact in binary floating point, so sums of frames carry no rounding error: four
// frames are exactly 0.5 s and eight are exactly 1 s.
constexpr float kFrame = 0.125f;

// An arena with four collected-drop slots, three health slots and icons for every drop kind; eighth-second
// frames, so a label floats 0.6 s in under five.
class EnvironmentFeedbackTest : public ::testing::Test {
protected:
    // The object is switched off before the component is added, so that slots, configs and effect
    // targets can be attached before Wake activates it.
    EnvironmentFeedbackTest() {
        GameObject* object = GameObject::Create("Arena");
        object->SetActive(false);
        arena = object->AddComponent<EnvironmentControl>();
        holder = GameObject::Create("config")->AddComponent<ConfigHolder>();
        testing::GiveDropIcons(*holder);
    }

    // Call this once per test, after setting whatever the arena should find when it becomes
    // active. The defaults match the four and three slots named above; a test passes smaller
    // counts to make labels compete, or 0 to leave a group out.
    void Wake(int collectedSlots = 4, int healthSlots = 3) {
        testing::AddCollectedSlots(*arena, collectedSlots);
        testing::AddHealthSlots(*arena, healthSlots);
        arena->gameObject()->SetActive(true);
        host.Step();
    }

    // Lists just the labels on show, in the order they were started rather than by slot index. The
    // takeover test relies on this: slot 0 holds "+4" there, yet "+3" from slot 2 comes first.
    std::vector<ShownLabel> Collected() const { return ShownLabels(arena->ItemCollectedRuntimes()); }
    std::vector<ShownLabel> Health() const { return ShownLabels(arena->HeroHealingRuntimes()); }

    // As a member it is built before the constructor body runs, so the host already exists when
    // the first GameObject is created.
    engine::TestHost host{{.frameSeconds = kFrame}};
    EnvironmentControl* arena = nullptr;
    ConfigHolder* holder = nullptr;
};

const char* const kGoldIcon = "icon/resource0";

// The gem and the ruby occupy both slots, so the gold has to wait. Three drops of 5 merge into one
// entry of 15, while the fortune drop of 2 keeps an entry of its own although its kind and icon
// are the same.
TEST_F(EnvironmentFeedbackTest, DropsWaitingForASlotAddUpByKindIconAndFortune) {
    Wake(2);
    arena->PlayCollectedEconomyFeedback(EconomyType::Gem, 1, false);
    arena->PlayCollectedEconomyFeedback(EconomyType::Ruby, 1, false);
    for (int i = 0; i < 3; ++i) arena->PlayCollectedEconomyFeedback(EconomyType::Gold, 5, false);
    arena->PlayCollectedEconomyFeedback(EconomyType::Gold, 2, true);
    // Nothing for experience or nothing collected.
    arena->PlayCollectedEconomyFeedback(EconomyType::EXP, 5, false);
    arena->PlayCollectedEconomyFeedback(EconomyType::Gold, 0, false);

    // This refers to the live queue, so its entries have to be read before the steps below empty
    // it.
    const auto& pending = arena->PendingCollectedFeedback();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_FLOAT_EQ(pending[0].Amount, 15);
    EXPECT_FALSE(pending[0].IsFortuneBonus);
    EXPECT_FLOAT_EQ(pending[1].Amount, 2);
    EXPECT_TRUE(pending[1].IsFortuneBonus);

    // The busy labels finish (0.6 s) and the waiting ones take their slots, oldest first.
    host.Step(5);
    // Five steps are just enough. Playing a label already takes its first frame, four more reach
    // 0.625 s and so the end of the float, and the fifth hides the label and hands its slot on.
    EXPECT_TRUE(arena->PendingCollectedFeedback().empty());
    EXPECT_EQ(Collected(), (std::vector<ShownLabel>{{kGoldIcon, "+15"}, {kGoldIcon, "+2"}}));
}

TEST_F(EnvironmentFeedbackTest, LabelsShowTheirSignAndAtMostTheirDecimals) {
    Wake(1, 1);
    struct Case {
        void (*play)(EnvironmentControl&);
        const char* text;
    };
    // Gold is shown whole, the other amounts with at most one decimal. 2.5, 2.25 and 12.25 are
    // exact in binary and therefore true ties, which must round away from zero; rounding to even
    // would give 2, 2.2 and 12.2. A whole 12 gets no ".0".
    const Case cases[] = {
        {[](EnvironmentControl& a) { a.PlayCollectedEconomyFeedback(EconomyType::Gold, 2.5f, false); }, "+3"},
        {[](EnvironmentControl& a) { a.PlayCollectedEconomyFeedback(EconomyType::Gem, 2.25f, false); },
         "+2.3"},
        {[](EnvironmentControl& a) { a.PlayHeroDamageFeedback(12.25f); }, "-12.3"},
        {[](EnvironmentControl& a) { a.PlayHeroHealingFeedback(12); }, "+12"},
    };
    // Both groups are cleared before each case, so the one label found afterwards must come from
    // that case, whichever group it landed in.
    for (const Case& c : cases) {
        arena->ResetItemCollectedSlots();
        arena->ResetHeroHealingSlots();
        c.play(*arena);
        std::vector<ShownLabel> shown = Collected();
        for (const ShownLabel& label : Health()) shown.push_back(label);
        ASSERT_EQ(shown.size(), 1u) << c.text;
        EXPECT_EQ(shown.front().text, c.text);
    }
    // The only health slot still shows "+12" from the last case. A number played for 0 or -3 would
    // have taken it over, so the unchanged text proves that both calls were ignored.
    arena->PlayHeroDamageFeedback(0);
    arena->PlayHeroHealingFeedback(-3);
    EXPECT_EQ(Health().front().text, "+12") << "nothing for 0 or less";
}

TEST_F(EnvironmentFeedbackTest, EachDropKindTakesTheRewardTableIconBeforeTheDatabaseOne) {
    auto table = std::make_shared<RewardItemSO>();
    // Gold and diamond have a row with id 0 and take its icon. The gem row has id 1, so it does
    // not match and the gem falls back to the database icon.
    table->rewardItems = {{0, RewardType::Gold, "table/gold", ""},
                          {0, RewardType::Diamond, "table/diamond", ""},
                          {1, RewardType::Gem, "table/gem with another id", ""}};
    holder->RewardItemSO = table;
    // Eight slots for seven kinds, so no drop has to wait and all the icons can be compared
    // together.
    Wake(8);
    struct Case {
        EconomyType type;
        const char* icon;
    };
    const Case cases[] = {
        {EconomyType::Gold, "table/gold"},           {EconomyType::Gem, "icon/resource1"},
        {EconomyType::Ruby, "icon/resource2"},       {EconomyType::Sun, "icon/resource3"},
        {EconomyType::SilverKey, "icon/silver key"}, {EconomyType::GoldKey, "icon/gold key"},
        {EconomyType::Diamond, "table/diamond"}};
    std::vector<ShownLabel> expected;
    for (const Case& c : cases) {
        arena->PlayCollectedEconomyFeedback(c.type, 1, false);
        expected.push_back({c.icon, "+1"});
    }
    EXPECT_EQ(Collected(), expected);

    // Without any icon source a drop shows nothing.
    arena->ResetItemCollectedSlots();
    // The sources are removed while the arena is already awake and the very next play lacks an
    // icon, so icons are looked up at play time. The drop is not queued either, or it would wait
    // for a picture that cannot come.
    holder->RewardItemSO = nullptr;
    holder->RewardIconDatabase = nullptr;
    arena->PlayCollectedEconomyFeedback(EconomyType::Gold, 1, false);
    EXPECT_TRUE(Collected().empty());
    EXPECT_TRUE(arena->PendingCollectedFeedback().empty());
}

TEST_F(EnvironmentFeedbackTest, HealthNumbersTakeOverTheOldestLabelsAtOnce) {
    Wake();
    // Fills slots 0, 1 and 2 in turn, which makes slot 0 the oldest and slot 1 the next to be
    // taken over.
    for (int amount = 1; amount <= 3; ++amount) arena->PlayHeroHealingFeedback(static_cast<float>(amount));
    host.Step(2);
    const auto& slots = arena->HeroHealingRuntimes();
    const Vector3 start = slots[0].StartLocalPosition;  // the slots are roots
    // Copied by value because slots refers to the live runtimes, whose version goes up by one when
    // the label is taken over.
    const int32_t version = slots[0].AnimationVersion;
    arena->PlayHeroHealingFeedback(4);
    arena->PlayHeroHealingFeedback(5);
    EXPECT_EQ(Health(), (std::vector<ShownLabel>{{"", "+3"}, {"", "+4"}, {"", "+5"}}));
    EXPECT_EQ(slots[0].Texts.front()->text(), "+4");
    EXPECT_EQ(slots[1].Texts.front()->text(), "+5");
    // By now slot 0 has moved for one frame, 2 * 0.125 / 0.6 or about 0.42 units, and slot 2 for
    // three, about 1.25 units.
    EXPECT_EQ(slots[0].AnimationVersion, version + 1);
    // The taken-over label starts again from its place: one step along, not three.
    EXPECT_LT(slots[0].Transform->position().z - start.z, slots[2].Transform->position().z - start.z);
}

TEST_F(EnvironmentFeedbackTest, HealthNumbersUseTheConfiguredColoursElseGreenAndOpaqueRed) {
    Wake(0, 1);
    const Vector4 configuredHeal{0.2f, 0.9f, 0.3f, 1.0f};
    const Vector4 configuredDamage{0.9f, 0.4f, 0.1f, 1.0f};
    struct Case {
        bool configured, healing;
        Vector4 color;
    };
    for (const Case& c : {Case{false, false, {1, 0, 0, 1}}, Case{false, true, {0, 1, 0, 1}},
                          Case{true, false, configuredDamage}, Case{true, true, configuredHeal}}) {
        auto config = std::make_shared<HeroHealthFeedbackConfigSO>();
        config->healingTextColor = configuredHeal;
        config->damageTextColor = configuredDamage;
        // The config is swapped between plays on an arena that is already awake, so the colour has
        // to be read for each number. A null config selects the fallback colours.
        arena->heroHealthFeedbackConfig = c.configured ? config : nullptr;
        if (c.healing) {
            arena->PlayHeroHealingFeedback(1);
        } else {
            arena->PlayHeroDamageFeedback(1);
        }
        const ItemCollectedRuntime& slot = arena->HeroHealingRuntimes().front();
        // The first step of the float has already faded it a little.
        const Vector4 shown = slot.Texts.front()->color();
        // Converting to Vector3 drops the alpha, which after one frame is already down to about
        // 0.79 and would not equal the configured 1.
        EXPECT_EQ(Vector3(shown), Vector3(c.color)) << c.configured << c.healing;
        EXPECT_EQ(slot.TextColors.front(), c.color) << "the fade starts from it";
    }
}

TEST_F(EnvironmentFeedbackTest, ALabelFloatsForwardAndFadesThenReturnsAndHides) {
    Wake(1, 0);
    const ItemCollectedRuntime& slot = arena->ItemCollectedRuntimes().front();
    const Vector3 start = slot.StartLocalPosition;  // the slot is a root
    arena->PlayCollectedEconomyFeedback(EconomyType::Gem, 1, false);
    struct Case {
        // Steps are counted from the previous case, elapsed from the start of the label. The last
        // case is at 0.625 s, given as 0.6 because the float stops there.
        int steps;
        float elapsed;
    };
    // The first step comes with the start; 0.6 s float 2 units along +z.
    for (const Case c : {Case{0, kFrame}, Case{1, 2 * kFrame}, Case{2, 4 * kFrame}, Case{1, 0.6f}}) {
        host.Step(c.steps);
        const float t = std::min(c.elapsed / 0.6f, 1.0f);
        EXPECT_NEAR(slot.Transform->position().z - start.z, 2.0f * t, 1e-4f) << c.elapsed;
        EXPECT_NEAR(slot.Texts.front()->alpha(), 1.0f - t, 1e-4f) << c.elapsed;
        EXPECT_NEAR(slot.Icon->color().a, 1.0f - t, 1e-4f) << c.elapsed;
    }
    host.Step();
    // Reaching the end and letting go are separate frames: the case before still finds the label
    // at its full 2 units, and this extra step puts it back, restores its alpha and frees the
    // slot.
    EXPECT_FALSE(slot.Transform->gameObject()->activeSelf());
    EXPECT_EQ(slot.Transform->position(), start);
    EXPECT_EQ(slot.Texts.front()->alpha(), 1.0f);
    EXPECT_EQ(slot.StartedSequence, 0);
}

TEST_F(EnvironmentFeedbackTest, HeroEventsShowNumbersAndRunBoundariesResetTheSlots) {
    Wake(1, 1);
    GameEventBus::OnPlayerHealed.Invoke(7);
    GameEventBus::OnPlayerDamaged.Invoke(2);
    // With a single health slot the damage number replaces the healing one at once, so just the
    // later event is visible.
    EXPECT_EQ(Health(), (std::vector<ShownLabel>{{"", "-2"}}));
    arena->PlayCollectedEconomyFeedback(EconomyType::Gold, 1, false);
    arena->PlayCollectedEconomyFeedback(EconomyType::Gem, 1, false);
    ASSERT_EQ(arena->PendingCollectedFeedback().size(), 1u);
    arena->ResetForNewRun();
    EXPECT_TRUE(arena->PendingCollectedFeedback().empty());
    EXPECT_TRUE(Collected().empty());
    EXPECT_TRUE(Health().empty());
    EXPECT_EQ(arena->FeedbackSequence(), 0);
    // Six frames are 0.75 s, longer than a whole float, so a leftover animation or queued drop
    // would have had time to show itself.
    host.Step(6);
    EXPECT_TRUE(Collected().empty()) << "a reset label does not come back";
}

// Without a parent the system becomes a root. The name matters for children of the frozen field,
// where two of the names get special treatment.
ParticleSystem* MakeSystem(const char* name, engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    if (parent != nullptr) object->transform()->SetParent(parent, false);
    return object->AddComponent<ParticleSystem>();
}

TEST_F(EnvironmentFeedbackTest, TheInRunUpgradeEffectStopsAfterTheLatestPlaysDuration) {
    ParticleSystem* upgrade = MakeSystem("InGame");
    ParticleSystem* income = MakeSystem("Income");
    arena->inGameUpgradeVfx.SetTarget(upgrade);
    arena->incomeUpgradeVfx.SetTarget(income);
    Wake();
    GameEventBus::OnPlayerLevelUpShockwaveStarted.Invoke(1);
    // The first play would end at 1 s and the second at 1.5 s. The check after six more frames
    // falls at 1.25 s, where a stop left over from the first play would already have cut the
    // effect off. Two more frames reach exactly 1.5 s.
    host.Step(4);  // 0.5 s
    GameEventBus::OnPlayerLevelUpShockwaveStarted.Invoke(1);
    host.Step(6);  // past the first play's second
    EXPECT_TRUE(upgrade->isPlaying());
    host.Step(2);  // the second play's second
    EXPECT_FALSE(upgrade->isPlaying());

    MainMenuUpgradeManager::OnUpgradeSucceeded.Invoke(MainMenuUpgradeType::Income);
    EXPECT_TRUE(income->isPlaying());
}

TEST_F(EnvironmentFeedbackTest, TheFrozenFieldLoopsForItsDurationWithSnowflakeCycles) {
    ParticleSystem* field = MakeSystem("FrozenField");
    ParticleSystem* circle = MakeSystem("Freeze circle", field->transform());
    ParticleSystem* snow = MakeSystem("Snowflakes", field->transform());
    ParticleSystem* other = MakeSystem("Mist", field->transform());
    arena->frozenFieldVfx.SetTarget(field->gameObject());
    Wake();
    struct Case {
        float duration, repeatInterval;
        int cycles;
    };
    // The expected counts fit (duration - 1) / interval with a minimum of one: (5 - 1) / 0.5 = 8,
    // (1 - 1) / 0.5 = 0 raised to 1, and (5 - 1) / 1 = 4. The effect is not stopped between cases,
    // so a replay must also apply its new duration.
    for (const Case c : {Case{5, 0.5f, 8}, Case{1, 0.5f, 1}, Case{5, 1, 4}}) {
        // Burst and looping flag are put back for each case, so values left by the previous play
        // cannot satisfy the checks.
        snow->bursts = {{.time = 0, .count = 3, .cycleCount = 1, .repeatInterval = c.repeatInterval}};
        other->looping = false;
        arena->PlayFrozenFieldVfx(c.duration);
        EXPECT_EQ(snow->bursts.front().cycleCount, c.cycles) << c.duration << " " << c.repeatInterval;
        EXPECT_TRUE(field->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(circle->startLifetime, c.duration);
        EXPECT_FLOAT_EQ(other->duration, c.duration);
        // The case with duration 1 is the telling one, since 5 is also the value an untouched
        // system keeps.
        EXPECT_FLOAT_EQ(other->startLifetime, 5.0f) << "only the named systems live as long";
        EXPECT_TRUE(other->looping);
        EXPECT_TRUE(other->isPlaying());
    }
    arena->StopFrozenFieldVfx();
    EXPECT_FALSE(field->gameObject()->activeSelf());
    EXPECT_FALSE(snow->isPlaying());
}

}  // namespace
}  // namespace game
