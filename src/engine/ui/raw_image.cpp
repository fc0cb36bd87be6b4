/*
 * Passes the texture's name to the draw item as its sprite.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/ui_draw_state.h"

namespace engine {

void RawImage::WriteDrawing(UiDrawWriter& writer) const {
    writer.item().sprite = texture_;
}

}  // namespace engine
