/*
 * Builds a catalogue's cells from a template and repaints them when the panel is shown. InitData
 * sets just the id and icon; lock, mark, toggle and badge wait for RefreshCells.
 */
#include "screens/profile/profile_item_panel.h"

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"

namespace game {

// The template must not be one of the cells already in the list, because those are destroyed
// before the first copy is made.
void ProfileItemPanel::InitData(const ProfileItemCell& cellTemplate, engine::Transform& container) {
    for (const engine::ObjectLink<ProfileItemCell>& cell : cells)
        if (ProfileItemCell* built = cell.Get()) engine::DestroyImmediate(built->gameObject());
    cells.clear();
    for (const ProfileEntry& entry : catalogue_.Entries()) {
        ProfileItemCell* cell = engine::Instantiate(cellTemplate, &container);
        cell->id = entry.Id;
        if (engine::Image* icon = cell->iconImage.Get()) icon->SetSprite(entry.Icon);
        cell->gameObject()->SetActive(true);
        cells.emplace_back() = cell;
    }
}

void ProfileItemPanel::SetActive(bool active) {
    PanelBase::SetActive(active);
    // A hidden panel is not repainted, so changes made meanwhile appear when it is next shown.
    if (active) RefreshCells();
}

void ProfileItemPanel::RefreshCells() {
    for (const engine::ObjectLink<ProfileItemCell>& cell : cells)
        if (ProfileItemCell* built = cell.Get()) built->SetupData();
}

void ProfileItemPanel::OnCloned(const engine::CloneMap& clones) {
    PanelBase::OnCloned(clones);
    for (engine::ObjectLink<ProfileItemCell>& cell : cells) cell.Remap(clones);
}

void FramePanel::SetActive(bool active) {
    // The object is woken before the base call shows the panel and refreshes its cells. Hiding
    // does not put the object back to sleep here.
    if (active && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    ProfileItemPanel::SetActive(active);
}

}  // namespace game
