#pragma once

#include <filesystem>

#include "frontend/arena_extractor.h"
#include "frontend/draw_list.h"
#include "frontend/draw_styles.h"
#include "frontend/icon_art.h"
#include "frontend/icon_atlas.h"
#include "frontend/icon_set.h"
#include "frontend/texture_store.h"
#include "frontend/ui_extractor.h"

namespace frontend {

// One frame's draw list from the game's state: the arena through the main camera, the UI over it, then the
// display's cutouts (the notches of --safe-area) in black.
// It keeps every storage across frames. Main thread only, under a host.
class FrameExtractor {
public:
    // The draw styles are read from contentFolder/"DrawStyles.json", the icon art from
    // contentFolder/"IconArt.json" over the installed icon set, sprites from contentFolder/"Sprites".
    explicit FrameExtractor(const std::filesystem::path& contentFolder);
    FrameExtractor(DrawStyles styles, IconArt art, const IconSet& icons, std::filesystem::path spriteFolder);
    FrameExtractor(const FrameExtractor&) = delete;
    FrameExtractor& operator=(const FrameExtractor&) = delete;

    // The list of the frame as the game stands now; valid until the next call.
    const DrawList& Build();

    // The back end's output pixels per screen pixel, for the arena's bodies and the text's pixels.
    void SetOutputScale(float outputPixelsPerScreenPixel) {
        arena_.SetOutputScale(outputPixelsPerScreenPixel);
        if (outputPixelsPerScreenPixel > 0) ui_.SetOutputScale(outputPixelsPerScreenPixel);
        if (outputPixelsPerScreenPixel > 0) outputScale_ = outputPixelsPerScreenPixel;
    }

    TextureStore& textures() { return textures_; }
    IconAtlas& icons() { return icons_; }
    const DrawStyles& styles() const { return styles_; }

private:
    DrawStyles styles_;
    IconArt art_;
    TextureStore textures_;
    IconAtlas icons_;
    ArenaExtractor arena_;
    UiExtractor ui_;
    DrawList list_;
    float outputScale_ = 1;
};

}  // namespace frontend
