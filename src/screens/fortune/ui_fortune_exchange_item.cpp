/*
 * Fills one shop row from an exchange offer and reports clicks to whoever set it up. Setup asks
 * the service whether the exchange is possible, draws reward, title, amount and price, and stores
 * the offer id and callback. Exchange only passes that id on; it spends and grants nothing itself.
 * The row listens to no game events, so Setup must run again for a changed balance to show.
 */
#include "screens/fortune/ui_fortune_exchange_item.h"

#include <utility>

#include "config/config_holder.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "config/pet_database_so.h"
#include "core/text/text_utility.h"
#include "engine/scene/game_object.h"
#include "engine/text/string_format.h"
#include "events/fortune/service/fortune_service.h"
#include "pets/pet_system.h"
#include "reward_views/ui_item_template.h"
#include "screens/fortune/fortune_token_bar.h"

namespace game {
namespace {

const EquipmentDatabaseSO* EquipmentDatabase() {
    const engine::Ref<ConfigHolder>& holder = ConfigHolder::Instance();
    return holder ? holder->EquipmentDatabase.get() : nullptr;
}

const RewardItemSO* RewardCatalogue() {
    const engine::Ref<ConfigHolder>& holder = ConfigHolder::Instance();
    return holder ? holder->RewardItemSO.get() : nullptr;
}

// The catalogue item of an equipment reward; null for other rewards or an item the database lacks.
const EquipmentConfigSO* EquipmentOf(const RewardItem* reward) {
    if (reward == nullptr || reward->RewardType != RewardType::Equipment) return nullptr;
    const EquipmentDatabaseSO* database = EquipmentDatabase();
    return database != nullptr ? database->GetEquipment(reward->ItemId) : nullptr;
}

}  // namespace

void UIFortuneExchangeItem::Awake() {
    // The listener is added once and reads the stored id and callback at click time, so repeated
    // Setup calls change the offer without stacking listeners.
    if (exchangeButton)
        exchangeButton->onClick().AddListener(engine::Action::Bind<&UIFortuneExchangeItem::Exchange>(this));
}

void UIFortuneExchangeItem::OnDestroy() {
    if (exchangeButton)
        exchangeButton->onClick().RemoveListener(
            engine::Action::Bind<&UIFortuneExchangeItem::Exchange>(this));
}

void UIFortuneExchangeItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    titleText.Remap(clones);
    rewardIcon.Remap(clones);
    rewardBackground.Remap(clones);
    typeBackground.Remap(clones);
    typeIcon.Remap(clones);
    rewardAmountText.Remap(clones);
    priceText.Remap(clones);
    exchangeButton.Remap(clones);
    // A clone starts without an offer, so its button does nothing until its own Setup, even when
    // the source row was already filled.
    offerId_.clear();
    onExchange_ = {};
}

void UIFortuneExchangeItem::Setup(FortuneService& service, FortuneType type,
                                  const FortuneExchangeOfferConfig& offer, ExchangeCallback onExchange) {
    // The id is copied because a click comes long after Setup, when the offer reference may no
    // longer be valid.
    offerId_ = offer.OfferId;
    onExchange_ = std::move(onExchange);
    // This one answer drives both the price colour and the button. Only a lack of tokens turns the
    // price red; another error disables the button and leaves the price white.
    const FortuneError state = service.CanExchange(type, offerId_);
    const RewardItem* reward = GetFirstReward(offer);
    ApplyRewardVisual(reward);
    if (titleText) titleText->SetText(GetTitle(offer, reward));
    // A first reward of quantity 5 reads "x5"; an offer with no reward reads "x0".
    if (rewardAmountText) rewardAmountText->SetText(engine::Format("x{0:N0}", GetFirstRewardAmount(offer)));
    if (priceText) {
        FortuneTokenBar::ApplySpriteAsset(priceText.Get());
        const FortuneBaseLogic* logic = service.GetLogic(type);
        const std::string token =
            FortuneTokenBar::SpriteName(logic != nullptr ? logic->TokenResource() : ResourceTypes::Gem);
        priceText->SetText(engine::Format("<sprite name={0}> {1:N0}", token, offer.Cost));
        priceText->SetColor(state == FortuneError::NotEnoughExchangeToken ? kUnaffordableColor
                                                                          : kAffordableColor);
    }
    if (exchangeButton) exchangeButton->SetInteractable(state == FortuneError::None);
}

void UIFortuneExchangeItem::Exchange() {
    if (onExchange_) onExchange_(offerId_);
}

const RewardItem* UIFortuneExchangeItem::GetFirstReward(const FortuneExchangeOfferConfig& offer) {
    // Null entries are skipped: for null, A, B the row shows A, and B appears nowhere on it.
    for (const RewardItemPtr& reward : offer.Rewards)
        if (reward) return reward.get();
    return nullptr;
}

int32_t UIFortuneExchangeItem::GetFirstRewardAmount(const FortuneExchangeOfferConfig& offer) {
    const RewardItem* reward = GetFirstReward(offer);
    return reward != nullptr ? reward->Quantity : 0;
}

std::string UIFortuneExchangeItem::GetTitle(const FortuneExchangeOfferConfig& offer,
                                            const RewardItem* reward) {
    // The pet's name wins even over a name set on the offer. A shard with ItemId 0, an unknown pet
    // or a pet with an empty DisplayName falls through to the offer's name.
    if (reward != nullptr && reward->RewardType == RewardType::Shard && reward->ItemId > 0) {
        const std::shared_ptr<PetDatabaseSO> pets = PetSystem::Database();
        const PetDefinitionSO* pet = pets ? pets->GetPet(reward->ItemId) : nullptr;
        if (pet != nullptr && !pet->DisplayName.empty()) return pet->Name();
    }
    if (!offer.DisplayName.empty()) return TextUtility::GetI2(offer.DisplayName);
    if (reward != nullptr && reward->RewardType == RewardType::Equipment) {
        const EquipmentConfigSO* item = EquipmentOf(reward);
        return item != nullptr ? item->LocalizedDisplayName() : std::string();
    }
    return {};
}

void UIFortuneExchangeItem::ApplyRewardVisual(const RewardItem* reward) {
    if (const EquipmentConfigSO* item = EquipmentOf(reward)) {
        // Dereferencing is sound here because EquipmentOf returns an item only when the database
        // exists.
        const EquipmentDatabaseSO& database = *EquipmentDatabase();
        SetSprite(rewardBackground.Get(), database.GetRarityBackground(reward->RarityType), false);
        SetSprite(rewardIcon.Get(), item->Icon, false);
        SetSprite(typeBackground.Get(), database.GetEquipmentTypeBackground(reward->RarityType), false);
        // The kind of equipment comes from the catalogue item but the rarity from the reward, so
        // one item can be offered in different rarities.
        SetSprite(typeIcon.Get(), database.GetEquipmentTypeIcon(item->EquipmentType, reward->RarityType),
                  false);
        ShowTypeArt(true);
        return;
    }
    const RewardItemSO* catalogue = RewardCatalogue();
    // Only the background is kept when its sprite is missing. With a null reward the old
    // background stays, while the icon is cleared and disabled.
    SetSprite(rewardBackground.Get(),
              reward != nullptr ? UIItemTemplate::GetBackground(reward, catalogue) : "", true);
    SetSprite(rewardIcon.Get(), reward != nullptr ? UIItemTemplate::GetIcon(reward, catalogue) : "", false);
    // The same row may have shown equipment before, so its type art has to be switched off
    // explicitly.
    ShowTypeArt(false);
}

void UIFortuneExchangeItem::SetSprite(engine::Image* image, const std::string& sprite, bool keepWhenMissing) {
    if (image == nullptr || (sprite.empty() && keepWhenMissing)) return;
    image->SetSprite(sprite);
    // This toggles only the image component, whereas ShowTypeArt toggles the whole object; type
    // art is visible only when both are on.
    image->SetEnabled(!sprite.empty());
}

void UIFortuneExchangeItem::ShowTypeArt(bool shown) {
    if (typeBackground) typeBackground->gameObject()->SetActive(shown);
    if (typeIcon) typeIcon->gameObject()->SetActive(shown);
}

}  // namespace game
