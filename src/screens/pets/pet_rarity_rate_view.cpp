/*
 * Writes a rarity's name and its summon chance into two labels, either of which may be missing
 * without affecting the other.
 */
#include "screens/pets/pet_rarity_rate_view.h"

#include <string>

#include "config/pet_catalogue_records.h"
#include "config/pet_database_so.h"
#include "engine/text/culture.h"
#include "engine/text/localization.h"
#include "engine/text/string_format.h"

namespace game {

void PetRarityRateView::Bind(const PetDatabaseSO& database, int summonLevel) {
    if (nameRarity) {
        const PetRarityVisual* visual = database.GetVisual(rarity);
        nameRarity->SetText(visual != nullptr && !visual->DisplayName.empty()
                                ? engine::Localization::Main().Get(visual->DisplayName)
                                : std::string(RarityTypeName(rarity)));
    }
    if (!value) return;
    const PetSummonRate* rate = database.GetRate(summonLevel);
    const auto index = static_cast<size_t>(rarity);
    // The rarity's enum value is the index into Weights, so the bounds check has to come before
    // the lookup below.
    if (rate == nullptr || rate->Weights.size() != 6 || index >= rate->Weights.size()) {
        value->SetText("\u2014");
        return;
    }
    // The weight is printed as the percentage itself, not divided by the sum: with a decimal point
    // culture, 12.5 gives "12.5%" and 3 gives "3%".
    value->SetText(engine::Format(engine::Culture::Current(), "{0:0.##}%", rate->Weights[index]));
}

void PetRarityRateView::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    nameRarity.Remap(clones);
    value.Remap(clones);
}

}  // namespace game
