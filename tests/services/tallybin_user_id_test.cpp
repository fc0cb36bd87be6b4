// The event SDK's "user_id": only after the ads consent, and only the install's random id.
#include <gtest/gtest.h>

#include <string>

#include "analytics_sdk/tallybin_offline_sdk.h"
#include "config/game_config.h"
#include "engine/platform/guid.h"
#include "services/analytics_gate.h"
#include "services/services_fixture.h"

namespace game {
namespace {

class TallybinUserIdTest : public testing::ServicesFixture {
protected:
    // The tracker's runtime state is static and would outlast this test, so it is taken out before
    // the next test runs.
    ~TallybinUserIdTest() override { TallybinTracker::InstallRuntimeState(nullptr); }

    static std::string UserId() {
        // A missing property and one that is not text both read as "<unset>", so a wrongly typed
        // id cannot pass for a real one.
        const AnalyticsValue* value = testing::TallybinCommonProperty("user_id");
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                    : "<unset>";
    }
};

TEST_F(TallybinUserIdTest, TheUserIdIsTheInstallsRandomIdAndOnlyAfterTheAdsConsent) {
    auto* sdk = engine::GameObject::Create("sdk")->AddComponent<TallybinManager>();
    testing::StartOfflineTallybin(*sdk);
    host.Step(testing::kTallybinStartFrames);
    StartAnalytics(*AddAnalyticsManager());
    EXPECT_EQ(UserId(), "<unset>") << "consent still pending";

    AnalyticsGate::Resolve(false, false);
    EXPECT_EQ(UserId(), "<unset>") << "denied";

    // This second Resolve comes after a denial on the same gate, so the test also shows that an
    // earlier refusal does not block a later grant.
    AnalyticsGate::Resolve(true, true);
    EXPECT_EQ(UserId(), GameConfig::DeviceId());
    // Equality alone would also hold if both sides were the same malformed text, so the id must
    // parse as a GUID too.
    EXPECT_TRUE(engine::Guid::Parse(UserId()).has_value()) << "a random GUID of the install: " << UserId();
}

}  // namespace
}  // namespace game
