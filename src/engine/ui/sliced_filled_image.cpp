/*
 * Stores a sprite name, a direction and a fill share, and translates them into the fill fields of
 * a draw item when drawing is written.
 */
#include "engine/ui/sliced_filled_image.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_draw_state.h"

namespace engine {

void SlicedFilledImage::SetFillAmount(float amount) {
    fillAmount_ = ClampFillAmount(amount);
}

void SlicedFilledImage::WriteDrawing(UiDrawWriter& writer) const {
    UiDrawItem& item = writer.item();
    item.sprite = sprite_;
    // The type stays Sliced while the fill fields are set as well; the direction gives both axis
    // and origin.
    item.imageType = ImageType::Sliced;
    const bool horizontal = direction_ == Direction::Right || direction_ == Direction::Left;
    item.fillMethod = horizontal ? FillMethod::Horizontal : FillMethod::Vertical;
    // Growing right or up starts at the left or bottom edge (origin 0).
    item.fillOrigin = direction_ == Direction::Right || direction_ == Direction::Up ? 0 : 1;
    item.fillAmount = fillAmount_;
}

}  // namespace engine
