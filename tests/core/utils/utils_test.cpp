/*
 * Covers small helpers: the static registry of the player's hero, the checks for destroyed or
 * missing objects, two math functions and the parser for integer maps. The registry reads a fake
 * hero through a traits specialisation and keeps a cached position apart from the hero itself, so
 * either can be dropped without the other. As that state is static, the fixture boots a host for
 * each test to clear it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/utils/engine_null.h"
#include "core/utils/gp_utitlities.h"
#include "core/utils/int_int_dictionary_wrapper.h"
#include "core/utils/math_utility.h"
#include "engine/host.h"

namespace game {
namespace {

struct FakeHero : engine::Object {
    glm::vec3 position{0.0f};
    bool invulnerable = false;
    // Marks the object destroyed while the C++ object lives on, so pointers to it can still be
    // examined.
    void Destroy() { MarkDestroyed(); }
};

}  // namespace

template <>
struct HeroTraits<FakeHero> {
    static glm::vec3 Position(const FakeHero& hero) { return hero.position; }
    static bool IsUntargetable(const FakeHero& hero) { return hero.invulnerable; }
};

namespace {

using Registry = HeroRegistry<FakeHero>;

// Each host boot starts the registry with no hero at the origin.
class HeroRegistryTest : public ::testing::Test {
protected:
    engine::Host host;
};

TEST_F(HeroRegistryTest, PositionIsReadOncePerRegistration) {
    FakeHero hero;
    hero.position = {1, 2, 3};
    Registry::RegisterPlayer(&hero);
    EXPECT_EQ(Registry::GetPlayerPosition(), glm::vec3(1, 2, 3));
    hero.position = {4, 5, 6};
    EXPECT_EQ(Registry::GetPlayerPosition(), glm::vec3(1, 2, 3));
    Registry::RegisterPlayer(&hero);
    EXPECT_EQ(Registry::GetPlayerPosition(), glm::vec3(4, 5, 6));
    Registry::UnregisterPlayer(&hero);
    EXPECT_EQ(Registry::GetPlayerControl(), nullptr);
    EXPECT_EQ(Registry::GetPlayerPosition(), glm::vec3(4, 5, 6));
    Registry::ResetCache();  // without a hero the last position stands
    EXPECT_EQ(Registry::GetPlayerPosition(), glm::vec3(4, 5, 6));
}

TEST_F(HeroRegistryTest, TheFrameResetForgetsThePositionButKeepsTheHero) {
    FakeHero hero;
    hero.position = {1, 2, 3};
    Registry::RegisterPlayer(&hero);
    EXPECT_EQ(Registry::GetPlayerPosition(), glm::vec3(1, 2, 3));
    hero.position = {4, 5, 6};
    Registry::ResetCache();
    EXPECT_EQ(Registry::GetPlayerControl(), &hero);
    EXPECT_EQ(Registry::GetPlayerPosition(), glm::vec3(4, 5, 6));
}

TEST(HeroRegistryBootTest, ABootForgetsTheHeroAndItsPosition) {
    // The hero outlives both hosts and is never destroyed, so a null below means that the registry
    // forgot it, not that it died.
    FakeHero hero;
    hero.position = {1, 2, 3};
    {
        engine::Host first;
        Registry::RegisterPlayer(&hero);
        (void)Registry::GetPlayerPosition();
    }
    engine::Host second;
    EXPECT_EQ(Registry::GetPlayerControl(), nullptr);
    EXPECT_EQ(Registry::GetPlayerPosition(), glm::vec3(0, 0, 0));
}

TEST_F(HeroRegistryTest, UnregisterClearsOnlyTheRegisteredOrADeadHero) {
    FakeHero hero, other;
    Registry::RegisterPlayer(&hero);
    Registry::UnregisterPlayer(&other);
    // A null argument changes nothing while the registered hero is alive.
    Registry::UnregisterPlayer(nullptr);
    EXPECT_EQ(Registry::GetPlayerControl(), &hero);
    hero.invulnerable = true;
    EXPECT_TRUE(Registry::IsPlayerUntargetable());
    hero.Destroy();
    EXPECT_EQ(Registry::GetPlayerControl(), nullptr);
    // The invulnerable flag is still true; the answer is false because a destroyed hero counts as
    // no hero.
    EXPECT_FALSE(Registry::IsPlayerUntargetable());
    Registry::UnregisterPlayer(nullptr);
    Registry::RegisterPlayer(&other);
    EXPECT_EQ(Registry::GetPlayerControl(), &other);
}

TEST(EngineNullTest, TellsDestroyedFromMissing) {
    FakeHero hero;
    const engine::Ref<FakeHero> ref(&hero);
    EXPECT_TRUE(EngineNull::IsAlive(&hero));
    EXPECT_TRUE(EngineNull::IsAlive(ref));
    hero.Destroy();
    EXPECT_FALSE(EngineNull::IsAlive(ref));
    EXPECT_TRUE(EngineNull::IsDestroyed(ref));
    EXPECT_TRUE(EngineNull::IsDestroyed(&hero));
    // A reference to a destroyed object is not pure null, since it still refers to something,
    // whereas a plain nullptr also counts as destroyed.
    EXPECT_FALSE(EngineNull::IsPureNull(ref));
    EXPECT_FALSE(EngineNull::IsPureNull(&hero));
    EXPECT_TRUE(EngineNull::IsPureNull(engine::Ref<FakeHero>()));
    EXPECT_TRUE(EngineNull::IsDestroyed(nullptr));
    EXPECT_TRUE(EngineNull::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(EngineNull::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(EngineNull::IsNullOrEmpty("x"));
}

TEST(MathUtilityTest, AbsAndRemap) {
    EXPECT_EQ(Math_Utility::FastAbs(-2.5f), 2.5f);
    // Negative zero keeps its sign, as it does when only values below zero are negated. Clearing
    // the sign bit would fail here.
    EXPECT_TRUE(std::signbit(Math_Utility::FastAbs(-0.0f)));
    EXPECT_FLOAT_EQ(Math_Utility::Remap(5, 0, 10, 100, 200), 150);
    // Input beyond the range is extended, not clamped: 20 is twice the range, so the result is 100
    // + 2 * 100 = 300. The zero-width input range below gives 150, halfway through the output,
    // instead of a division by zero.
    EXPECT_FLOAT_EQ(Math_Utility::Remap(20, 0, 10, 100, 200), 300);
    EXPECT_FLOAT_EQ(Math_Utility::Remap(5, 3, 3, 100, 200), 150);
}

TEST(IntIntDictionaryWrapperTest, ParsesObjectAndBareTexts) {
    using Map = std::map<int, int>;
    // A bad pair is skipped without losing the good ones: a non-numeric key or value, a third
    // part, a value too large for int, a doubled sign or a missing value. For a repeated key the
    // last value wins.
    const struct {
        const char* text;
        Map expected;
    } rows[] = {
        {"", {}},
        {"{}", {}},
        {"  {{\"1\":30, \"5\" : 60}}  ", {{1, 30}, {5, 60}}},
        {"1:30,5:60", {{1, 30}, {5, 60}}},
        {"1:30,1:45", {{1, 45}}},
        {"x:1,2:y,3:4:5,6:7", {{6, 7}}},
        {"-2:+3,\" 8 \":9", {{-2, 3}, {8, 9}}},
        {"1:99999999999,2:+-3,4:", {}},
    };
    for (const auto& row : rows) {
        IntIntDictionaryWrapper wrapper(row.text);
        EXPECT_EQ(wrapper.ToDictionary(), row.expected) << row.text;
    }
    IntIntDictionaryWrapper wrapper("1:2");
    // The result refers to the wrapper's own map, so this write stays: the parsed pair and the
    // added one make two.
    wrapper.ToDictionary()[3] = 4;
    EXPECT_EQ(wrapper.ToDictionary().size(), 2u);
}

}  // namespace
}  // namespace game
