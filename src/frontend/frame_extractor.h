#pragma once

#include <filesystem>

#include "frontend/arena_extractor.h"
#include "frontend/draw_list.h"
#include "frontend/draw_styles.h"
#include "frontend/texture_store.h"
#include "frontend/ui_extractor.h"

namespace frontend {

// One frame's draw list from the game's state: the arena through the main camera, the UI over it, then the
// display's cutouts (the notches of --safe-area) in black.
// It keeps every storage across frames. Main thread only, under a host.
class FrameExtractor {
public:
    // The draw styles are read from contentFolder/"DrawStyles.json", sprites from contentFolder/"Sprites".
    explicit FrameExtractor(const std::filesystem::path& contentFolder);
    FrameExtractor(DrawStyles styles, std::filesystem::path spriteFolder);
    FrameExtractor(const FrameExtractor&) = delete;
    FrameExtractor& operator=(const FrameExtractor&) = delete;

    // The list of the frame as the game stands now; valid until the next call.
    const DrawList& Build();

    TextureStore& textures() { return textures_; }
    const DrawStyles& styles() const { return styles_; }

private:
    DrawStyles styles_;
    TextureStore textures_;
    ArenaExtractor arena_;
    UiExtractor ui_;
    DrawList list_;
};

}  // namespace frontend
