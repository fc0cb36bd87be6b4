#include "frontend/frame_extractor.h"

#include "engine/ui/screen.h"

namespace frontend {

FrameExtractor::FrameExtractor(const std::filesystem::path& contentFolder)
    : FrameExtractor(DrawStyles::Load(contentFolder / "DrawStyles.json"), contentFolder / "Sprites") {}

FrameExtractor::FrameExtractor(DrawStyles styles, std::filesystem::path spriteFolder)
    : styles_(std::move(styles)), textures_(std::move(spriteFolder)), arena_(styles_), ui_(textures_) {}

const DrawList& FrameExtractor::Build() {
    list_.Clear(engine::Screen::size());
    arena_.Extract(ArenaExtractor::MainCamera(), list_);
    ui_.Extract(list_);
    list_.Finish();
    return list_;
}

}  // namespace frontend
