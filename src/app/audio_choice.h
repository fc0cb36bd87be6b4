#pragma once

namespace app {

struct CommandLine;

enum class AudioBackEnd { Simulated, Mixer };

// The machine's sound device plays only in a window and without --mute; headless (and in tests) sound is
// simulated, so a run sounds or not without changing what it does.
AudioBackEnd ChooseAudioBackEnd(const CommandLine& options);

}  // namespace app
