/*
 * Maps the window and mute options to a back end; mute wins.
 */
#include "app/audio_choice.h"

#include "app/command_line.h"

namespace app {

AudioBackEnd ChooseAudioBackEnd(const CommandLine& options) {
    return options.window && !options.mute ? AudioBackEnd::Mixer : AudioBackEnd::Simulated;
}

}  // namespace app
