/*
 * Applies a numbered record to an image, then colours a second image from a parallel list. Records
 * are found by Index but secondary colours by place, so reordering the records changes which
 * colour goes with them.
 */
#include "ui/widgets/state_handles/image_state_handle.h"

#include "engine/scene/game_object.h"

namespace game {

void ImageStateHandle::SetupState(int stateIndex) {
    const std::optional<size_t> position = FindStatePosition(imageStateDataList, stateIndex);
    if (!position) return;
    const ImageStateData& state = imageStateDataList[*position];
    if (engine::Image* target = image.Get()) {
        target->SetSprite(state.Sprite);
        target->SetColor(state.Color);
        target->SetEnabled(state.Enabled);
    }
    // A record with Index 5 at place 1 takes secondaryColors[1]. This runs even when the main
    // image is missing.
    SetupSecondaryColor(*position);
}

void ImageStateHandle::SetupSecondaryColor(size_t position) {
    engine::Image* secondary = secondaryImage.Get();
    if (secondary && position < secondaryColors.size()) secondary->SetColor(secondaryColors[position]);
}

void ImageStateHandle::Reset() {
    if (!image) image = gameObject()->GetComponent<engine::Image>();
    const engine::Image* target = image.Get();
    if (!target) return;
    // Replaces the whole list; without an image, the return above keeps the old records.
    imageStateDataList = {
        {.Enabled = true, .Index = 0, .Sprite = target->sprite(), .Color = target->color()}};
}

void ImageStateHandle::OnCloned(const engine::CloneMap& clones) {
    image = clones.Remap(image);
    secondaryImage = clones.Remap(secondaryImage);
}

}  // namespace game
