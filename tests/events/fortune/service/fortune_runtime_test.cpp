/*
 * Checks when the shared fortune service is made, kept, replaced and dropped. TryInitialize builds
 * it from the configuration in the holder and the loaded player record, and IsActive answers
 * through it. The last test drives the same setup through the bootstrap, which reacts to the
 * record's validation and clears the service when destroyed. The service is static state, so each
 * test must end by clearing it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "engine/scene/destroy.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_runtime_bootstrap.h"
#include "events/fortune/service/fortune_service_fixture.h"

namespace game {
namespace {

class FortuneRuntimeTest : public testing::FortuneServiceTest {
protected:
    // Only the equipment wheel is opened, so the pet wheel must read as inactive even while the
    // service runs.
    FortuneRuntimeTest() { SetUnlocked(FortuneType::Equipment, true); }
    ~FortuneRuntimeTest() override { FortuneRuntime::Clear(); }
};

TEST_F(FortuneRuntimeTest, AnEnabledConfigurationMakesOneRunningServiceAndADisabledOneDropsIt) {
    ASSERT_TRUE(FortuneRuntime::TryInitialize());
    // This copy of the pointer keeps the old service alive after the runtime lets go of it, so its
    // stopped state can still be read below.
    const std::shared_ptr<FortuneService> first = FortuneRuntime::Service;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsRunning());
    EXPECT_TRUE(FortuneRuntime::IsActive(FortuneType::Equipment));
    EXPECT_FALSE(FortuneRuntime::IsActive(FortuneType::Pet));
    ASSERT_TRUE(FortuneRuntime::TryInitialize());
    EXPECT_EQ(FortuneRuntime::Service, first) << "the same configuration keeps its service";

    // A copy has equal contents but is another object, and that alone must bring a new service.
    holder->FortuneConfigSO = std::make_shared<FortuneConfigSO>(*config);
    ASSERT_TRUE(FortuneRuntime::TryInitialize());
    EXPECT_NE(FortuneRuntime::Service, first) << "a reloaded configuration gets a new service";
    EXPECT_FALSE(first->IsRunning()) << "and the old one is stopped";

    holder->FortuneConfigSO->Enabled = false;
    EXPECT_FALSE(FortuneRuntime::TryInitialize());
    EXPECT_EQ(FortuneRuntime::Service, nullptr);
    EXPECT_FALSE(FortuneRuntime::IsActive(FortuneType::Equipment));

    holder->FortuneConfigSO->Enabled = true;
    // The configuration is enabled again, so the missing record is the only reason left for the
    // refusal.
    DataManager::PlayerData.reset();
    EXPECT_FALSE(FortuneRuntime::TryInitialize()) << "no record";
    EXPECT_EQ(FortuneRuntime::Service, nullptr);
}

TEST_F(FortuneRuntimeTest, AnUnusableRotationLeavesAnUnavailableServiceThatNeverStarts) {
    struct Case {
        const char* label;
        // Entries are optional, which is how a case can hold an empty one.
        FortuneRotation entries;
    };
    const Case cases[] = {
        {"a None entry",
         {FortuneScheduleEntry{FortuneType::Equipment, 3}, FortuneScheduleEntry{FortuneType::None, 3}}},
        {"under a day",
         {FortuneScheduleEntry{FortuneType::Equipment, 3}, FortuneScheduleEntry{FortuneType::Pet, 0}}},
        {"an empty entry", {FortuneScheduleEntry{FortuneType::Equipment, 3}, std::nullopt}},
        {"no entries", {}},
    };
    for (const Case& c : cases) {
        FortuneRuntime::Clear();
        holder->FortuneConfigSO = std::make_shared<FortuneConfigSO>(*config);
        // Each case gets its own rotation object; the copied configuration would otherwise share
        // the fixture's, and writing the entries would change it for the next cases.
        holder->FortuneConfigSO->RotationOrder = std::make_shared<FortuneRotationSO>();
        holder->FortuneConfigSO->RotationOrder->Entries = c.entries;
        EXPECT_FALSE(FortuneRuntime::TryInitialize()) << c.label;
        // The second call checks that an unusable service already in place is not reported as a
        // success.
        EXPECT_FALSE(FortuneRuntime::TryInitialize()) << c.label;
        ASSERT_NE(FortuneRuntime::Service, nullptr) << c.label;
        EXPECT_FALSE(FortuneRuntime::Service->IsAvailable()) << c.label;
        EXPECT_FALSE(FortuneRuntime::Service->IsRunning()) << c.label;
        EXPECT_FALSE(FortuneRuntime::Service->Sync()) << c.label;
        EXPECT_FALSE(FortuneRuntime::IsActive(FortuneType::Equipment)) << c.label;
        EXPECT_EQ(FortuneRuntime::Service->GetRemainingSeconds(), 0) << c.label;
    }
}

TEST_F(FortuneRuntimeTest, TheBootstrapSetsTheRuntimeUpAsTheRecordIsValidatedAndClearsItWhenDestroyed) {
    std::optional<PlayerData> record = std::move(DataManager::PlayerData);
    // Moving from an optional leaves it holding a moved-from value, so it must be reset to count
    // as no record.
    DataManager::PlayerData.reset();
    FortuneRuntimeBootstrap::Create();
    FortuneRuntimeBootstrap::Create();  // one instance
    EXPECT_EQ(FortuneRuntime::Service, nullptr);
    DataManager::PlayerData = std::move(record);
    // The bootstrap did nothing while there was no record; this event is what makes it build the
    // service.
    DataManager::OnValidatePlayerData.Invoke();
    ASSERT_NE(FortuneRuntime::Service, nullptr);
    EXPECT_EQ(FortuneRuntime::Service->CurrentType(), FortuneType::Equipment);

    engine::Destroy(FortuneRuntimeBootstrap::Instance()->gameObject());
    // The destruction takes effect as the host steps, so the service is checked only after a
    // frame.
    host_.Step();
    EXPECT_EQ(FortuneRuntime::Service, nullptr);
}

}  // namespace
}  // namespace game
