#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "core/sound/sound_content.h"
#include "core/sound/sound_manager_setup.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/simulated_audio_output.h"
#include "engine/test_host.h"

namespace game::testing {

// The game's sound manager from content, for a skill fixture on a host of its own: Install under the
// host (it steps one frame), then Starts and Stops count the clips started and stopped since.
class SkillTestSounds {
public:
    void Install(engine::TestHost& host) {
        content_ = SoundContent::Load(OSTIV_CONTENT_DIR);
        ASSERT_TRUE(content_.has_value());
        ASSERT_NE(CreateSoundManager(*content_), nullptr);
        host.Step();
        Output().Clear();
    }

    int Starts(std::string_view clipName) const {
        return Output().Count(engine::SimulatedAudioOutput::Kind::Started, clipName);
    }
    int Stops(std::string_view clipName) const {
        return Output().Count(engine::SimulatedAudioOutput::Kind::Stopped, clipName);
    }

private:
    static engine::SimulatedAudioOutput& Output() {
        return dynamic_cast<engine::SimulatedAudioOutput&>(engine::AudioSystem::Current()->output());
    }

    std::optional<SoundContent> content_;
};

}  // namespace game::testing
