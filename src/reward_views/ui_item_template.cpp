/*
 * Fills a reward view in its normal mode. The overload that takes a reward looks up icon and
 * background itself, the others are handed the icon, and both routes end in the same small
 * setters, which skip a scene reference that is not set. state_ holds the icon's base scale and
 * the images' first sprites, each captured just before this view first changes it, so a pooled
 * view can be refilled with another reward. Each set-up also resets the bonus markers.
 */
#include "reward_views/ui_item_template.h"

#include <algorithm>
#include <memory>

#include "config/config_holder.h"
#include "core/text/text_utility.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/transform.h"
#include "engine/text/format_error.h"
#include "engine/text/number_format.h"
#include "engine/text/string_format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace game {

// Passes the scene references through the clone map so that the copy works on its own nodes, not
// on those of its source. A scene reference added to the class needs a line here too.
void UIItemTemplate::OnCloned(const engine::CloneMap& clones) {
    objrewardthuong = clones.Remap(objrewardthuong);
    objrewardslot = clones.Remap(objrewardslot);
    objFirstBonus = clones.Remap(objFirstBonus);
    objSetBonus = clones.Remap(objSetBonus);
    iconImage = clones.Remap(iconImage);
    for (engine::Ref<engine::Image>& image : backgroundImages) image = clones.Remap(image);
    quantityText = clones.Remap(quantityText);
    slotScrollRect = clones.Remap(slotScrollRect);
    slotItemPrefab = clones.Remap(slotItemPrefab);
    slotContent = clones.Remap(slotContent);
}

// The markers are set before the null check, so an absent reward still updates them and leaves
// icon, background and quantity as they were.
void UIItemTemplate::SetupData(const RewardItem* reward, const RewardItemSO* table, bool isFirstBonus) {
    SetFirstBonusActive(isFirstBonus);
    if (!reward) return;
    if (templateType == TemplateType::Slot) {
        // The reel takes a list of shared pointers while the caller only lends a raw one, hence
        // the copy. With one candidate every row of the reel shows this reward.
        SetupSlotData(RewardList{std::make_shared<RewardItem>(*reward)}, reward, table);
        return;
    }
    SetupNormal(*reward, table, isFirstBonus);
}

void UIItemTemplate::SetupData(const Sprite& icon, int quantity, bool isFirstBonus) {
    SetupData(icon, Sprite{}, quantity, isFirstBonus);
}

void UIItemTemplate::SetupData(const Sprite& icon, const Sprite& background, int quantity,
                               bool isFirstBonus) {
    SetTemplateType(TemplateType::Normal);
    SetIcon(icon);
    SetBackground(background);
    SetQuantity(quantity);
    SetFirstBonusActive(isFirstBonus);
}

void UIItemTemplate::SetupData(const Sprite& icon, const RewardItem* backgroundOf, const RewardItemSO* table,
                               int quantity, bool isFirstBonus) {
    Sprite background;
    // The configured entry wins over the table. Without backgroundOf the sprite stays empty, which
    // makes SetBackground restore the saved sprites.
    if (backgroundOf) {
        background = ConfiguredBackground(*backgroundOf);
        if (background.empty()) background = GetBackground(backgroundOf, table);
    }
    SetupData(icon, background, quantity, isFirstBonus);
}

void UIItemTemplate::SetupData(const Sprite& icon, const std::string& quantityLabel, bool isFirstBonus) {
    SetTemplateType(TemplateType::Normal);
    SetIcon(icon);
    SetBackground(Sprite{});
    SetQuantityText(quantityLabel);
    SetFirstBonusActive(isFirstBonus);
}

// Switches the view to normal mode whatever it was in, which is why the reel can call it on its
// rows without a row building a reel of its own.
void UIItemTemplate::SetupNormal(const RewardItem& reward, const RewardItemSO* table, bool isFirstBonus) {
    SetTemplateType(TemplateType::Normal);
    SetFirstBonusActive(isFirstBonus);
    SetIcon(GetIcon(&reward, table));
    ApplyIconScale(reward);
    Sprite background = ConfiguredBackground(reward);
    if (background.empty()) background = GetBackground(&reward, table);
    SetBackground(background);
    if (reward.RewardType == RewardType::RemoveAds) {
        SetQuantityText(TextUtility::GetI2(removeAdsTerm));
    } else {
        SetQuantity(reward.Quantity);
    }
}

// Enlarges the icon of an equipment reward that names no item and puts every other reward back to
// the base scale, so a reused view does not keep the larger icon.
void UIItemTemplate::ApplyIconScale(const RewardItem& reward) {
    engine::Image* icon = iconImage.Get();
    if (!icon) return;
    engine::Transform* scaled = icon->transform();
    // The base is read only once, before the first scaling. Read on each call it would compound:
    // with a factor of 1.4, two such rewards in a row would give 1.4 and then 1.96.
    if (!state_.iconScaleKnown) {
        state_.iconBaseScale = scaled->localScale();
        state_.iconScaleKnown = true;
    }
    const bool randomEquipment = reward.RewardType == RewardType::Equipment && reward.ItemId <= 0;
    scaled->SetLocalScale(randomEquipment ? state_.iconBaseScale * randomEquipmentIconScale
                                          : state_.iconBaseScale);
}

// An entry for the exact item wins wherever it stands in the list, and the any-item entry is only
// remembered until the loop ends. With entries for item 0 and item 5 of a type, item 5 gets its
// own background and item 7 that of item 0. An exact entry with an empty background is passed
// over.
Sprite UIItemTemplate::ConfiguredBackground(const RewardItem& reward) const {
    const Sprite* fallback = nullptr;
    for (const RewardBackgroundEntry& entry : rewardBackgrounds) {
        if (entry.RewardType != reward.RewardType) continue;
        if (entry.ItemId == reward.ItemId && !entry.Background.empty()) return entry.Background;
        // A later generic entry stands in for one whose background is empty.
        if (entry.ItemId == 0 && (!fallback || fallback->empty())) fallback = &entry.Background;
    }
    return fallback ? *fallback : Sprite{};
}

void UIItemTemplate::SetTemplateType(TemplateType type) {
    templateType = type;
    if (engine::GameObject* normal = objrewardthuong.Get()) normal->SetActive(type == TemplateType::Normal);
    if (engine::GameObject* slot = objrewardslot.Get()) slot->SetActive(type == TemplateType::Slot);
}

// Hides the set-bonus marker whichever value is passed, so the two markers never show together.
// Each set-up comes through here, so SetFortuneBonusActive has to be called after the set-up, not
// before it.
void UIItemTemplate::SetFirstBonusActive(bool active) {
    if (engine::GameObject* first = objFirstBonus.Get()) first->SetActive(active);
    if (engine::GameObject* set = objSetBonus.Get()) set->SetActive(false);
}

void UIItemTemplate::SetFortuneBonusActive() {
    if (engine::GameObject* first = objFirstBonus.Get()) first->SetActive(false);
    if (engine::GameObject* set = objSetBonus.Get()) set->SetActive(true);
}

void UIItemTemplate::SetIcon(const Sprite& sprite) {
    engine::Image* icon = iconImage.Get();
    if (!icon) return;
    icon->SetSprite(sprite);
    // showIcon is checked here as well, so an icon switched off by SetShowIcon stays hidden when a
    // later set-up brings a new sprite.
    icon->SetEnabled(!sprite.empty() && showIcon);
}

void UIItemTemplate::SetShowIcon(bool show) {
    showIcon = show;
    if (engine::Image* icon = iconImage.Get(); icon && !show) icon->SetEnabled(false);
}

void UIItemTemplate::SetShowQuantity(bool show) {
    showQuantity = show;
    if (engine::Text* label = quantityText.Get(); label && !show) label->SetEnabled(false);
}

// The plus goes only before quantities above zero. With isPlus, 1500 becomes "+1,500" in a culture
// that groups by commas, and a quantityFormat of "x{0}" then turns it into "x+1,500".
void UIItemTemplate::SetQuantity(int quantity) {
    std::string number = isPlus && quantity > 0 ? "+" : "";
    number.append(engine::FormatNumber(int64_t{quantity}, "N0", engine::Culture::Current()));
    SetQuantityText(ApplyQuantityFormat(number));
}

// A malformed format throws on each use. The failure is caught so that the set-up can finish with
// the plain number, and it is logged again only when the format text differs from the last one
// reported.
std::string UIItemTemplate::ApplyQuantityFormat(const std::string& number) {
    const engine::FormatArg args[] = {engine::FormatArg(number)};
    try {
        return engine::FormatComposite(engine::Culture::Current(), quantityFormat, args);
    } catch (const engine::FormatError&) {
        if (state_.reportedFormat != quantityFormat) {
            state_.reportedFormat = quantityFormat;
            engine::LogCaughtFailure("UIItemTemplate " + name() + ": quantityFormat \"" + quantityFormat +
                                     "\" (the plain number is shown)");
        }
        return number;
    }
}

// This decides whether the label is enabled, so text set while showQuantity is off is dropped and
// not kept for later.
void UIItemTemplate::SetQuantityText(const std::string& text) {
    engine::Text* label = quantityText.Get();
    if (!label) return;
    if (!showQuantity) {
        label->SetEnabled(false);
        return;
    }
    label->SetEnabled(!text.empty());
    label->SetText(text);
}

void UIItemTemplate::SetBackground(const Sprite& sprite) {
    for (size_t i = 0; i < backgroundImages.size(); ++i) SetBackgroundAt(static_cast<int>(i), sprite);
}

void UIItemTemplate::SetBackgroundAt(int index, const Sprite& sprite) {
    if (index < 0 || static_cast<size_t>(index) >= backgroundImages.size()) return;
    engine::Image* image = backgroundImages[static_cast<size_t>(index)].Get();
    if (!image) return;
    // Both lists run parallel to backgroundImages. They are sized on first use and start afresh if
    // the number of images changes.
    if (state_.savedBackgrounds.size() != backgroundImages.size()) {
        state_.savedBackgrounds.assign(backgroundImages.size(), Sprite{});
        state_.backgroundSaved.assign(backgroundImages.size(), false);
    }
    const auto slot = static_cast<size_t>(index);
    // Nothing was replaced yet, so the image still shows its own sprite and there is nothing to
    // restore.
    if (sprite.empty() && !state_.backgroundSaved[slot]) return;
    // Only the first replacement saves. An image that showed A and was given B and then C goes
    // back to A, not to B, and the flag stays set for the next round.
    if (!state_.backgroundSaved[slot]) {
        state_.savedBackgrounds[slot] = image->sprite();
        state_.backgroundSaved[slot] = true;
    }
    image->SetSprite(sprite.empty() ? state_.savedBackgrounds[slot] : sprite);
}

}  // namespace game
