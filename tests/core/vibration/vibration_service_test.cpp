/*
 * Tests haptics at two levels. The service is given a platform that records effect names, so the
 * tests can count pulses and check that patterns follow game time, replace one another and obey
 * the vibration setting. The Android and the plain platform are then run against a recording
 * vibrator, which shows the timings they send. Frames last 0.01 s in the service tests, so a step
 * count reads as hundredths of a second.
 */
#include "core/vibration/vibration_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_setting_data.h"
#include "core/vibration/vibration_android.h"
#include "core/vibration/vibration_runtime.h"
#include "engine/haptics/recording_vibrator.h"
#include "engine/test_host.h"

namespace game {
namespace {

// Records the name of every effect it is asked for.
class RecordingPlatform final : public VibrationPlatform {
public:
    explicit RecordingPlatform(std::vector<std::string>* calls) : calls_(calls) {}

    void Selection() override { calls_->push_back("Selection"); }
    void Success() override { calls_->push_back("Success"); }
    void Warning() override { calls_->push_back("Warning"); }
    void Failure() override { calls_->push_back("Failure"); }
    void LightImpact() override { calls_->push_back("LightImpact"); }
    void MediumImpact() override { calls_->push_back("MediumImpact"); }
    void HeavyImpact() override { calls_->push_back("HeavyImpact"); }
    void RigidImpact() override { calls_->push_back("RigidImpact"); }
    void SoftImpact() override { calls_->push_back("SoftImpact"); }
    void None() override { calls_->push_back("None"); }
    void VerySoftImpact() override { calls_->push_back("VerySoftImpact"); }

private:
    std::vector<std::string>* calls_;
};

class VibrationServiceTest : public ::testing::Test {
protected:
    static engine::TestHostOptions TenMillisecondFrames() {
        engine::TestHostOptions options;
        options.frameSeconds = 0.01f;
        return options;
    }

    void SetUp() override {
        // The setting is static, so it is set before each test and restored afterwards; a test
        // that turns it off must not silence the next.
        GameSettingData::IsPlayVibration = true;
        VibrationService::SetPlatform(std::make_unique<RecordingPlatform>(&calls));
    }
    void TearDown() override {
        // Runs before the members are destroyed, while the recorder's pointer to calls is still
        // valid.
        VibrationService::Reset();
        GameSettingData::IsPlayVibration = true;
    }

    engine::TestHost host{TenMillisecondFrames()};
    std::vector<std::string> calls;
};

TEST_F(VibrationServiceTest, HapticCallsTheNamedEffect) {
    const char* names[] = {"Selection",   "Success",      "Warning",       "Failure",
                           "LightImpact", "MediumImpact", "HeavyImpact",   "RigidImpact",
                           "SoftImpact",  "None",         "VerySoftImpact"};
    // The names above stand in the order of the enum values 0 to 10, so this also pins that
    // numbering. The values just outside, 11 and -1, must call nothing.
    for (int type = 0; type <= 10; ++type) VibrationService::Haptic(static_cast<HapticType>(type));
    VibrationService::Haptic(static_cast<HapticType>(11));
    VibrationService::Haptic(static_cast<HapticType>(-1));
    EXPECT_EQ(calls, std::vector<std::string>(std::begin(names), std::end(names)));
}

TEST_F(VibrationServiceTest, PatternsPulseOnGameTime) {
    struct Case {
        HapticStyle style;
        float duration;
        int expectedPulses;
    };
    // A continuous pattern pulses at once and then about every 0.15 s while time is left: 0.5 s
    // gives pulses near 0, 0.15, 0.30 and 0.45, and 0.3 s gives two. Head and tail at 0.05 s
    // leaves only the head. Single pulses once whatever the duration, and an unknown style does
    // nothing.
    const Case cases[] = {
        {HapticStyle::Continuous, 0.5f, 4},  {HapticStyle::Continuous, 0.3f, 2},
        {HapticStyle::Continuous, 0.0f, 0},  {HapticStyle::Continuous, -1.0f, 0},
        {HapticStyle::HeadAndTail, 0.5f, 2}, {HapticStyle::HeadAndTail, 0.05f, 1},
        {HapticStyle::Single, 3.0f, 1},      {static_cast<HapticStyle>(7), 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.style)) + " " + std::to_string(c.duration));
        calls.clear();
        VibrationService::HapticAdvance(HapticType::LightImpact, c.style, c.duration);
        // Two seconds outlast the longest repeating pattern here, so no pulse spills into the next
        // row.
        host.Step(200);
        EXPECT_EQ(static_cast<int>(calls.size()), c.expectedPulses);
    }
}

TEST_F(VibrationServiceTest, PulsesAreSpacedByGameTimeAndStandStillWhilePaused) {
    VibrationService::HapticAdvance(HapticType::Selection, HapticStyle::Continuous, 0.5f);
    EXPECT_EQ(calls.size(), 1u);
    // The first pulse came inside the call itself. The second has to fall between 0.14 s and 0.16
    // s.
    host.Step(14);
    EXPECT_EQ(calls.size(), 1u);
    host.Step(2);
    EXPECT_EQ(calls.size(), 2u);
    host.host().SetTimeScale(0.0f);
    // A full second at scale 0 adds no pulse and does not use up the duration either: the
    // remaining two pulses come after the resume.
    host.Step(100);
    EXPECT_EQ(calls.size(), 2u);
    host.host().SetTimeScale(1.0f);
    host.Step(100);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(VibrationServiceTest, ANewPatternCancelsTheRunningOne) {
    VibrationService::HapticAdvance(HapticType::HeavyImpact, HapticStyle::Continuous, 0.3f);
    VibrationService::HapticAdvance(HapticType::Success, HapticStyle::Single, 0.0f);
    host.Step(100);
    // Left running, the first pattern would have pulsed again near 0.15 s. Only its opening pulse,
    // already sent, remains.
    EXPECT_EQ(calls, (std::vector<std::string>{"HeavyImpact", "Success"}));

    calls.clear();
    VibrationService::HapticAdvance(HapticType::Warning, HapticStyle::HeadAndTail, 0.5f);
    VibrationService::CancelHaptic();
    host.Step(100);
    EXPECT_EQ(calls, std::vector<std::string>{"Warning"});
}

TEST_F(VibrationServiceTest, VibrationOffReachesNoBackEndAlsoFromARunningPattern) {
    VibrationService::HapticAdvance(HapticType::MediumImpact, HapticStyle::Continuous, 1.0f);
    host.Step(20);
    // The pattern still has 0.8 s to run, so switching off now has to silence a live pattern as
    // well as the new calls below.
    const size_t pulsesBefore = calls.size();
    GameSettingData::IsPlayVibration = false;
    host.Step(200);
    VibrationService::HapticAdvance(HapticType::MediumImpact, HapticStyle::Single, 0.0f);
    for (int type = 0; type <= 10; ++type) VibrationService::Haptic(static_cast<HapticType>(type));
    VibrationService::Selection();
    host.Step(100);
    EXPECT_EQ(calls.size(), pulsesBefore);
}

TEST(VibrationAndroidTest, SendsTheFixedEffectsFromApiLevel26WithAVibrator) {
    using Call = engine::RecordingVibrator::Call;
    using Kind = engine::RecordingVibrator::Kind;
    struct Case {
        void (VibrationPlatform::*effect)();
        std::vector<Call> expected;
    };
    // The first list holds durations in milliseconds and the second the strength for each. In a
    // pattern they pair up: Warning waits 0 ms, pulses 10 ms at 150, pauses 250 ms and pulses 10
    // ms at 100.
    const Case cases[] = {
        {&VibrationPlatform::Selection, {{Kind::OneShot, {20}, {30}}}},
        {&VibrationPlatform::LightImpact, {{Kind::OneShot, {30}, {50}}}},
        {&VibrationPlatform::MediumImpact, {{Kind::OneShot, {40}, {100}}}},
        {&VibrationPlatform::HeavyImpact, {{Kind::OneShot, {60}, {150}}}},
        {&VibrationPlatform::RigidImpact, {{Kind::OneShot, {40}, {100}}}},
        {&VibrationPlatform::SoftImpact, {{Kind::OneShot, {30}, {50}}}},
        {&VibrationPlatform::VerySoftImpact, {{Kind::OneShot, {20}, {20}}}},
        {&VibrationPlatform::None, {}},
        {&VibrationPlatform::Success, {{Kind::Pattern, {0, 10, 200, 10}, {0, 150, 0, 200}}}},
        {&VibrationPlatform::Warning, {{Kind::Pattern, {0, 10, 250, 10}, {0, 150, 0, 100}}}},
        {&VibrationPlatform::Failure,
         {{Kind::Pattern, {0, 10, 100, 10, 100, 10, 100, 15}, {0, 100, 0, 100, 0, 150, 0, 100}}}},
    };
    engine::TestHost host;
    auto vibrator = std::make_shared<engine::RecordingVibrator>();
    engine::DeviceVibrator::Install(vibrator);
    VibrationAndroid modern(26);
    VibrationAndroid old(25);
    for (const Case& c : cases) {
        // The old level is tried with a vibrator present and the new level without one, so each
        // silence has a single cause. Only the last call meets both conditions, and it alone fills
        // the list.
        vibrator->SetHasVibrator(true);
        vibrator->Clear();
        (old.*c.effect)();
        EXPECT_TRUE(vibrator->calls().empty());
        vibrator->SetHasVibrator(false);
        (modern.*c.effect)();
        EXPECT_TRUE(vibrator->calls().empty());
        vibrator->SetHasVibrator(true);
        (modern.*c.effect)();
        EXPECT_EQ(vibrator->calls(), c.expected);
    }
}

TEST(VibrationRuntimeTest, EveryEffectButNoneIsThePlainOneShot) {
    engine::TestHost host;
    auto vibrator = std::make_shared<engine::RecordingVibrator>();
    engine::DeviceVibrator::Install(vibrator);
    VibrationRuntime runtime;
    runtime.None();
    EXPECT_TRUE(vibrator->calls().empty());
    // Failure is a four-pulse pattern on Android, but here it must come out as one plain pulse.
    runtime.Failure();
    ASSERT_EQ(vibrator->calls().size(), 1u);
    EXPECT_EQ(vibrator->calls()[0].timings, std::vector<int64_t>{VibrationRuntime::kPlainMilliseconds});
}

}  // namespace
}  // namespace game
