/*
 * Parses command lines as the program's entry point would receive them and checks the audio back
 * end chosen: the mixer needs --window without --mute, and the other combinations listed, no flags
 * included, give the simulated one.
 */
#include "app/audio_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace app {
namespace {

TEST(AudioChoiceTest, OnlyAWindowWithoutMuteReachesTheSoundDevice) {
    const struct {
        std::vector<std::string> arguments;
        AudioBackEnd expected;
    } cases[] = {
        {{}, AudioBackEnd::Simulated},
        {{"--headless"}, AudioBackEnd::Simulated},
        {{"--mute"}, AudioBackEnd::Simulated},
        {{"--window"}, AudioBackEnd::Mixer},
        {{"--window", "--mute"}, AudioBackEnd::Simulated},
    };
    for (const auto& [arguments, expected] : cases) {
        std::vector<std::string> words{"ostiv", "--data-dir", "/tmp/unused"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of words, so words must be complete by now; growing
        // it later could leave them dangling.
        for (std::string& word : words) argv.push_back(word.data());
        const ParseResult parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        ASSERT_TRUE(parsed.options) << words.size();
        EXPECT_EQ(ChooseAudioBackEnd(*parsed.options), expected)
            << (arguments.empty() ? "" : arguments.back());
    }
}

}  // namespace
}  // namespace app
