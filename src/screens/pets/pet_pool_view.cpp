/*
 * Shows a list of pets as cells made from a template and looks up the rects of shown cells. Bind
 * fills the cells from index 0 and switches off the ones left over, so the active state marks the
 * cells in use. Both rect lookups depend on this and skip inactive cells.
 */
#include "screens/pets/pet_pool_view.h"

#include <fmt/format.h>

#include "config/pet_definition_so.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "screens/pets/pet_element_info_view.h"

namespace game {
namespace {

engine::RectTransform* CellRect(const PetElementInfoView& cell) {
    if (cell.rectTransform) return cell.rectTransform.Get();
    return cell.gameObject()->GetComponent<engine::RectTransform>();
}

}  // namespace

void PetPoolView::Bind(const std::string& title, const std::vector<const PetDefinitionSO*>& pets,
                       int totalCount) {
    if (poolName) poolName->SetText(title);
    if (countTxt) countTxt->SetText(fmt::format("{}/{}", pets.size(), totalCount));
    // Counts the cells handed out, not list positions: for {A, null, B}, B lands in cell 1, while
    // the count text above still includes the null and starts with 3.
    size_t bound = 0;
    for (const PetDefinitionSO* pet : pets) {
        if (pet == nullptr) continue;
        if (elements_.size() < bound + 1) {
            if (!elementTemplate || !content) break;
            PetElementInfoView* made = engine::Instantiate(*elementTemplate.Get(), content->transform());
            if (made == nullptr) break;
            elements_.emplace_back(made);
        }
        PetElementInfoView* cell = elements_[bound].Get();
        ++bound;
        if (cell == nullptr) continue;
        cell->gameObject()->SetName(fmt::format("Pet_{}", pet->Id));
        cell->gameObject()->SetActive(true);
        cell->Bind(*pet);
    }
    for (size_t i = bound; i < elements_.size(); ++i) {
        if (PetElementInfoView* cell = elements_[i].Get()) cell->gameObject()->SetActive(false);
    }
}

engine::RectTransform* PetPoolView::GetElementRect(int petId) const {
    for (const engine::Ref<PetElementInfoView>& cell : elements_) {
        if (cell && cell->gameObject()->activeSelf() && cell->PetId == petId) return CellRect(*cell);
    }
    return nullptr;
}

engine::RectTransform* PetPoolView::GetFirstActiveElementRect() const {
    for (const engine::Ref<PetElementInfoView>& cell : elements_) {
        if (cell && cell->gameObject()->activeSelf()) return CellRect(*cell);
    }
    return nullptr;
}

void PetPoolView::OnCloned(const engine::CloneMap& clones) {
    poolName.Remap(clones);
    countTxt.Remap(clones);
    content.Remap(clones);
    elementTemplate.Remap(clones);
    // The cells are not remapped like the links above: the clone starts with an empty list and
    // makes its own on its next Bind.
    elements_.clear();
}

}  // namespace game
