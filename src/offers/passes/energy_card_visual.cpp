/*
 * Draws the energy pass card as pairs of current and upgraded values. After the base view,
 * UpdateVisual shows the purchase reward, then reads the base recovery cap and interval from the
 * heart system and works out the upgraded ones from the model's buffs. The four energy lines share
 * one icon, and the two interval lines go through Minutes.
 */
#include "offers/passes/energy_card_visual.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text/string_format.h"
#include "offers/energy/heart_system.h"
#include "offers/passes/card_pass_service.h"

namespace game {
namespace {

void ShowEnergyLine(const engine::ObjectLink<UIItemTemplate>& widget, const Sprite& icon,
                    const std::string& text) {
    // An unlinked widget is skipped, so a card may leave out some of the lines.
    if (widget) widget->SetupData(icon, text, false);
}

}  // namespace

int EnergyCardVisual::Minutes(int seconds) {
    // Halves go to the even neighbour under the default rounding mode: 90 s is 1.5 and gives 2,
    // 150 s is 2.5 and also gives 2, 20 s rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lrint(static_cast<float>(seconds) / 60.0f)));
}

void EnergyCardVisual::UpdateVisual() {
    CardBaseVisual::UpdateVisual();
    if (!logic()) return;
    const RewardItemSO* catalogue = RewardCatalogue();
    ShowPurchaseReward(itemPurchaseReward, catalogue);
    const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    // The purchase reward is already drawn here; only the energy lines are left untouched.
    if (!hearts) return;
    const CardModel* model = Model();
    const RewardList* buffs = model ? model->buffs.get() : nullptr;
    // A stand-alone energy reward used only to look up the icon; nothing is granted.
    const RewardItem energy{RewardType::Energy, 0, 1, RarityType::Common};
    const Sprite icon = UIItemTemplate::GetIcon(&energy, catalogue);
    const engine::Culture& culture = engine::Culture::Current();
    const int base = hearts->BaseRecoveryCap();
    const int upgraded = base + CardPassService::GetRewardQuantity(buffs, RewardType::EnergyCap);
    ShowEnergyLine(itemCapCurrent, icon, engine::Format(culture, "{0}/{1}", base, base));
    ShowEnergyLine(itemCapUpgraded, icon, engine::Format(culture, "{0}/{1}", upgraded, upgraded));
    const int deduction = CardPassService::GetRewardQuantity(buffs, RewardType::EnergyDeductTime);
    ShowEnergyLine(itemRechargeCurrent, icon,
                   engine::Format(culture, "{0}{1}", Minutes(hearts->BaseRecoverTime()), "m"));
    ShowEnergyLine(
        itemRechargeUpgraded, icon,
        engine::Format(culture, "{0}{1}", Minutes(hearts->ApplyRecoverTimeDeduction(deduction)), "m"));
}

void EnergyCardVisual::OnCloned(const engine::CloneMap& clones) {
    CardBaseVisual::OnCloned(clones);
    itemPurchaseReward.Remap(clones);
    itemCapCurrent.Remap(clones);
    itemCapUpgraded.Remap(clones);
    itemRechargeCurrent.Remap(clones);
    itemRechargeUpgraded.Remap(clones);
}

}  // namespace game
