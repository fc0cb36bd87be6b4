/*
 * Gives sound tests loaded content, a sound manager made from it and a simulated audio output to
 * query. SetUp runs one frame and then clears the output, so the starts a test counts are its own.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/sound/sound_content.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_setup.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/simulated_audio_output.h"
#include "engine/test_host.h"

namespace game {

// A sound manager built from the game's content, on a host with 10 ms frames.
class SoundManagerTest : public ::testing::Test {
protected:
    static engine::TestHostOptions TenMillisecondFrames() {
        engine::TestHostOptions options;
        options.frameSeconds = 0.01f;
        return options;
    }

    void SetUp() override {
        auto loaded = SoundContent::Load(OSTIV_CONTENT_DIR);
        ASSERT_TRUE(loaded.has_value());
        content = std::move(*loaded);
        manager = CreateSoundManager(content);
        ASSERT_NE(manager, nullptr);
        host.Step();
        Output().Clear();
    }

    engine::SimulatedAudioOutput& Output() {
        // Casting to a reference throws if the current output is not the simulated one.
        return dynamic_cast<engine::SimulatedAudioOutput&>(engine::AudioSystem::Current()->output());
    }

    int Starts(const std::string& clipName) {
        return Output().Count(engine::SimulatedAudioOutput::Kind::Started, clipName);
    }

    float MixerDb(SoundMixerGroup group) {
        float value = 0;
        // A failed read marks the test as failed but does not end it.
        EXPECT_TRUE(content.mixer->GetFloat(ToString(group), value));
        return value;
    }

    // Declared first, so the host is built before the content and destroyed after it.
    engine::TestHost host{TenMillisecondFrames()};
    SoundContent content;
    SoundManager* manager = nullptr;
};

}  // namespace game
