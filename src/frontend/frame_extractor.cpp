/*
 * Builds one frame's draw list by letting each source append to a single list in turn: the arena,
 * the UI, the ad, payment and debug console overlays, and last the display's cutouts. The
 * extractors share one texture store and one icon atlas, and the list is cleared at the start of a
 * build and finished at its end.
 */
#include "frontend/frame_extractor.h"

#include <array>

#include "engine/ui/screen.h"
#include "frontend/ad_placeholder.h"
#include "frontend/debug_console_page.h"
#include "frontend/payment_sheet.h"

namespace frontend {

FrameExtractor::FrameExtractor(const std::filesystem::path& contentFolder)
    : FrameExtractor(DrawStyles::Load(contentFolder / "DrawStyles.json"),
                     IconArt::Load(contentFolder / "IconArt.json"), IconSet::Installed(),
                     contentFolder / "Sprites") {}

// The members are built in the order the class declares them: the atlas is handed art_ and
// textures_, so both must be declared before it.
FrameExtractor::FrameExtractor(DrawStyles styles, IconArt art, const IconSet& icons,
                               std::filesystem::path spriteFolder)
    : styles_(std::move(styles)),
      art_(std::move(art)),
      textures_(std::move(spriteFolder)),
      icons_(art_, icons, textures_),
      arena_(styles_, icons_, textures_),
      ui_(textures_, icons_) {}

const DrawList& FrameExtractor::Build() {
    list_.Clear(engine::Screen::size());
    arena_.Extract(ArenaExtractor::MainCamera(), list_);
    ui_.Extract(list_);
    AddAdPlaceholder(list_);
    AddPaymentSheet(list_);
    AddDebugConsolePage(list_, textures_, outputScale_);
    // The display's notches hide what lies under them, as on the phone.
    for (const engine::Rect& cutout : engine::Screen::cutouts()) {
        // The corners go round the edge in turn, as a convex polygon needs.
        const std::array<engine::Vector2, 4> corners{
            cutout.min(), engine::Vector2{cutout.x, cutout.y + cutout.height}, cutout.max(),
            engine::Vector2{cutout.x + cutout.width, cutout.y}};
        list_.SetState({DrawLayer::Cutouts, 0}, kNoTexture, std::nullopt);
        list_.AddConvexPolygon(corners, {0, 0, 0, 255});
    }
    list_.Finish();
    return list_;
}

}  // namespace frontend
